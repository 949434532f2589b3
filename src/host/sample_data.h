#pragma once

namespace tq::host {

/// Fills a new database with the invented company that --demo shows.
void addSampleData();

}  // namespace tq::host
