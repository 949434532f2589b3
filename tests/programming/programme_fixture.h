#pragma once

#include "support/fixtures.h"

namespace tq::test {

/// Programme 1 of HOJAS runs from Friday 1 to Sunday 3 March 2024 and has rows of every kind.
/// Programme 2 of the same course has one of each, and must outlast whatever is done to the first.
class ProgrammeTest : public WindowTest {
 protected:
  ProgrammeTest() { fill(); }

  /// Puts every row back as it was at the start.
  static void refill() {
    execute(
        "DELETE FROM EHCV; DELETE FROM EHCU; DELETE FROM EHC; DELETE FROM PCRR; DELETE FROM HCU; "
        "DELETE FROM PCR; DELETE FROM CURR; DELETE FROM CUR; DELETE FROM EMP; DELETE FROM SOL");
    fill();
  }

  static void fill() {
    execute(
        "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('HOJAS', 'Hojas'), ('O''BRIEN', 'Ventas');"
        "INSERT INTO CURR VALUES ('HOJAS', 'PC', 'Equipo', 10), ('HOJAS', 'GUIA', 'Guía', 12);"
        "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES"
        "  ('E1', '11', 'Ríos', 'Ana'), ('E3', '33', 'Mora', 'Eva');"
        "INSERT INTO SOL (DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('22', 'Paz', 'Luis');"
        "INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, HORSDIA, MAXPARTCPTES, ESTADO) "
        "VALUES"
        "  ('HOJAS', '1', '20240301', '20240303', 3, 2, 'A'),"
        "  ('HOJAS', '2', '20240401', '20240401', 2, 9, 'A');"
        "INSERT INTO HCU VALUES ('HOJAS', '1', '00003', '20240302', 2880001, 3240001),"
        "  ('HOJAS', '1', '00020', '20240301', 2880001, 3240001),"
        "  ('HOJAS', '2', '00001', '20240401', 2880001, 3240001);"
        "INSERT INTO PCRR VALUES ('HOJAS', '1', 'PC', 'Viejo', 1, ' '),"
        "  ('HOJAS', '2', 'PC', 'Ajeno', 1, ' ');"
        "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, TIPOMATRICULA) VALUES"
        "  ('HOJAS', '1', '11', 'Empleados', 'General'),"
        "  ('HOJAS', '1', '22', 'Solicitantes', 'General'),"
        "  ('HOJAS', '2', '11', 'Empleados', 'General');"
        "INSERT INTO EHCU SELECT CURSO, CNSPCR, DOCTO_IDENT, CNSHCU, FECHAINI, '1'"
        "  FROM EHC JOIN HCU USING (CURSO, CNSPCR)");
  }

  /// Runs a form or a generator with programme 1 and its course current.
  void openOnProgramme(const Procedure& procedure, Request request = Request::None) {
    user.open(
        [procedure] {
          CUR.CURLLAVE.read("HOJAS");
          PCR.PCRLLAVE.read("HOJAS", "1");
          procedure();
        },
        request);
  }

  static void setProgramme(const std::string& assignments) {
    execute("UPDATE PCR SET " + assignments + " WHERE CNSPCR = '1'");
  }

  static Lines rowsOfProgramme(const std::string& table, const std::string& columns) {
    return query(
        "SELECT " + columns + " FROM " + table + " WHERE CNSPCR = '1' ORDER BY " + columns);
  }

  /// Every row of every programme.
  static Lines everything() {
    Lines all;
    for (const std::string table : {"PCR", "HCU", "PCRR", "EHC", "EHCU"}) {
      const Lines rows = query("SELECT * FROM " + table + " ORDER BY 1, 2, 3, 4");
      all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
  }

  void pickDate(const std::string& calendarButton, const std::string& yyyymmdd) {
    user.press(calendarButton);
    user.send({Input::Type::Edit, "?Calendar", yyyymmdd});
    user.press("?OK");
  }
};

}  // namespace tq::test
