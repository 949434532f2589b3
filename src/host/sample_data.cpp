#include "host/sample_data.h"

#include "embedded/sample_data.h"
#include "platform/sql/database.h"

namespace tq::host {

void addSampleData() {
  sql::Transaction transaction;
  sql::connection().runText(embedded::kSampleData, {});
  transaction.commit();
}

}  // namespace tq::host
