#pragma once

namespace tq::host {

/// Fills a new database with the invented company that --demo shows.
void addSampleData();

/// What a new database needs, without sample data, to go from nothing to a programme.
void addFirstSettings();

}  // namespace tq::host
