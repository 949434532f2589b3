// The commands that the pages under docs/ give an administrator.
#pragma once

#include <string>
#include <vector>

#include "support/program.h"

namespace tq::test {

/// The shell blocks of one section of a page, as they stand.
std::vector<std::string> commandsOf(const std::string& page, const std::string& section);

/// Those that are for the database under test: a block that runs `sqlite3` or starts with `tqco4`
/// is for SQLite, one that runs `psql` or `pg_` for PostgreSQL, and any other for both.
std::vector<std::string> commandsForDatabaseOf(const std::string& page, const std::string& section);

/// Runs a page's commands in the current folder, as the administrator would: `tqco4` is the program
/// built here, the grants are those of this tree, `sudo -u postgres` is the superuser of the test
/// server, and `localhost` is that server. `$DB` is `database`, and what the administrator types
/// when asked is `typed`.
Outcome asAdministrator(
    const std::string& commands, const std::string& database, const std::string& typed = "");

}  // namespace tq::test
