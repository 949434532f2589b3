#pragma once

#include <string>

namespace tq::host {

/// What `tqco4 --init` does: gives a location without a schema the schema, its administrator and
/// either the invented company that --demo shows or what a new database needs to go from nothing to
/// a programme. False if the location had a schema already.
bool initDatabase(const std::string& location, bool withSampleData);

}  // namespace tq::host
