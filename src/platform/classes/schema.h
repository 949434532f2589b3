#pragma once

#include "platform/classes/table.h"
#include "platform/sql/connection.h"

namespace tq {

/// The statements that create a table with its constraints and indexes.
std::string definitionOf(const Table& table, sql::Dialect dialect);

/// The statements that bring a table of the schema's previous version to this one; none if it is
/// alike in both.
std::string upgradeOf(const Table& table, sql::Dialect dialect);

}  // namespace tq
