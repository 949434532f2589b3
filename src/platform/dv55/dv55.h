// The data library's entries, and the database behind its tables.
#pragma once

#include <functional>
#include <string>

namespace tq {

class ErrorClass;
class IniClass;

inline constexpr int kSchemaVersion = 4;

/// Makes a database the process's own. Throws sql::Error if it is missing, has no schema or has
/// that of another version; it is never created or altered here.
void openDatabase(const std::string& location);

/// Gives a database its schema and its first rows in one transaction, and opens it. An SQLite file
/// is created if need be. False if it had this version's schema already.
bool createDatabase(const std::string& location, const std::function<void()>& addFirstRows);

/// The error manager that the data library was started with. The sibling libraries' windows use it.
ErrorClass& sharedErrors();

}  // namespace tq

namespace DV55 {
void INIT(tq::ErrorClass* errors, tq::IniClass* settings);
void KILL();
}  // namespace DV55
