// Who the user is, what each group may do, and the audit log.
// A right that cannot be read throws sql::Error, so it is never taken as granted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/date.h"

namespace tq {

/// The procedure identifier of the security-definition window. "*" does not cover it.
inline constexpr const char* kSecurityDefinition = "KVX045";

/// The size of the record image in an audit entry.
inline constexpr std::size_t kAuditImageSize = 1500;
/// The action of the entry that holds a record as it was.
inline constexpr std::uint8_t kBeforeImage = 9;

/// The first rows of a new database: whoever creates it administers it, and auditing is on.
void foundSecurity();

/// Sets the user, group and company from the database connection. False if the security tables do
/// not name that user, who then opens nothing.
bool signIn();

/// Whether a user may open a procedure. Leaves the four right flags.
bool O_VERIFI(
    const std::string& user, const std::string& application, const std::string& procedure);

/// "1" if the procedure has rights per control.
std::string LEERSPR(const std::string& application, const std::string& procedure);

/// SCCNOEJEC and SCCVER of one control.
std::string LEERSCC(const std::string& application, const std::string& procedure,
    const std::string& control, const std::string& group);

/// A table's audit tag in 18 characters, then SFLSEGC, SFLSEGU and SFLSEGT.
std::string LEERSFL(const std::string& table, std::uint8_t flag);

/// SFCPROMPT in 20 characters, then SFCNC, SFCNR, SFCSR, SFCNV and SFCNM.
std::string LEERSFC(const std::string& table, const std::string& field, const std::string& group);

void MAKELOG(const std::string& tag, const std::string& table, const std::string& image,
    std::uint8_t action, const std::string& user, Day day, TimeOfDay time);

struct ControlEntry {
  std::string NOMBRECONTROL;
};
struct FieldEntry {
  std::string NOMBRECAMPO;
  std::string ARCHIVO;
};
using KVXQUEUECTL = std::vector<ControlEntry>;
using KVXQUEUECMP = std::vector<FieldEntry>;

/// Lets an administrator edit the rights of the window named in KVX::PROCESO, of its controls and
/// of its fields.
void KVX045(const KVXQUEUECTL& controls, const KVXQUEUECMP& fields);

}  // namespace tq
