#include "host/sample_data.h"

#include "embedded/sample_data.h"
#include "platform/dv55/dv55.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/security.h"
#include "platform/sql/database.h"

namespace tq::host {
namespace {

void addSampleData() { sql::connection().runText(embedded::kSampleData, {}); }

// The code tables of the wider system start empty, so the first courses have no type.
void addFirstSettings() {
  VSV.clear();
  VSV.VARIABLE = "CUR:TPCurso";
  VSV.VALOR = "N";
  VSV.DESCRIPCION = "Tabla de Tipos de Cursos";
  VSV.add();
}

}  // namespace

bool initDatabase(const std::string& location, bool withSampleData) {
  return createDatabase(location, [=] {
    foundSecurity();
    withSampleData ? addSampleData() : addFirstSettings();
  });
}

}  // namespace tq::host
