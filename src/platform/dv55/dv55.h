// The data library's entries, and the database behind its tables.
#pragma once

#include <functional>
#include <string>

namespace tq {

class ErrorClass;
class IniClass;

inline constexpr int kSchemaVersion = 4;

/// Makes a database the process's own. A schema of the previous version is brought to this one
/// first, in one transaction, if whoever is connected may change the tables. Throws sql::Error if
/// the database is missing or has no schema, and, naming the versions, if it has that of another
/// version or one that the user may not bring up to date; such a database is never altered.
void openDatabase(const std::string& location);

/// Gives a database its schema and its first rows in one transaction, and opens it. An SQLite file
/// is created if need be. False if it had this version's schema already, or the previous one, which
/// it brings up to date as openDatabase() does.
bool createDatabase(const std::string& location, const std::function<void()>& addFirstRows);

/// The error manager that the data library was started with. The sibling libraries' windows use it.
ErrorClass& sharedErrors();

}  // namespace tq

namespace DV55 {
void INIT(tq::ErrorClass* errors, tq::IniClass* settings);
void KILL();
}  // namespace DV55
