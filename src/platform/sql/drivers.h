// The two drivers behind connect().
#pragma once

#include "platform/sql/connection.h"

namespace tq::sql {

std::unique_ptr<Connection> connectSqlite(const std::string& path);
std::unique_ptr<Connection> connectPostgres(const std::string& url);
std::string describePostgres(const std::string& url);

}  // namespace tq::sql
