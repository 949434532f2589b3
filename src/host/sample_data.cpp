#include "host/sample_data.h"

#include "embedded/sample_data.h"
#include "platform/dv55/tables.h"
#include "platform/sql/database.h"

namespace tq::host {

void addSampleData() {
  sql::Transaction transaction;
  sql::connection().runText(embedded::kSampleData, {});
  transaction.commit();
}

// The code tables of the wider system start empty, so the first courses have no type.
void addFirstSettings() {
  VSV.clear();
  VSV.VARIABLE = "CUR:TPCurso";
  VSV.VALOR = "N";
  VSV.DESCRIPCION = "Tabla de Tipos de Cursos";
  VSV.add();
}

}  // namespace tq::host
