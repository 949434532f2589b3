// The tables that the program only reads are loaded with the database's own shell.

#include "support/fixtures.h"
#include "support/program.h"

namespace tq::test {
namespace {

/// Runs statements in the stock shell of the database under test, as docs/department.md does.
Outcome inShell(const ScratchDatabase& database, const std::string& statements) {
  return dialectUnderTest == sql::Dialect::Sqlite
             ? shell(
                   "sqlite3 -bail " + shellWord(database.location()) + " " + shellWord(statements))
             : shell("psql -X -q -v ON_ERROR_STOP=1 " + shellWord(database.location()) + " -c " +
                     shellWord(statements));
}

TEST_F(DatabaseTest, TheDocumentedLoadTakesAnEmployeeWithoutADocument) {
  const WorkingFolder folder;
  shell(
      "printf 'EMPLEADO,DOCTO_IDENT,APELLIDO,NOMBRE,F_NACE\\n"
      "E0001,1020304050,Peña Ríos,Marta,19880412\\nE4,,Sin,Doc,\\n' > empleados.csv");
  const Outcome outcome =
      dialectUnderTest == sql::Dialect::Sqlite
          ? shell("sqlite3 " + shellWord(database.location()) +
                  " '.import --csv --schema temp empleados.csv nuevos'"
                  " 'INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, F_NACE)"
                  " SELECT EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, nullif(F_NACE, \"\") FROM "
                  "nuevos'")
          : inShell(database,
                "\\copy EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, F_NACE) FROM empleados.csv"
                " (FORMAT csv, HEADER, FORCE_NOT_NULL (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE))");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(
      query("SELECT EMPLEADO, coalesce(DOCTO_IDENT, 'NULL'), APELLIDO, F_NACE FROM EMP ORDER BY 1"),
      (Lines{"E0001|1020304050|Peña Ríos|19880412", "E4||Sin|"}));
}

TEST_F(DatabaseTest, WhatTheProgramWouldMisreadIsRefusedAtLoad) {
  const std::string nul = dialectUnderTest == sql::Dialect::Sqlite ? "char(0)" : "chr(0)";
  const std::string refused[] = {
      "INSERT INTO CHQ (CNSCHQ, N_CHEQUE, VALOR) VALUES (1, '1', '1.234.567')",
      "INSERT INTO CHQ (CNSCHQ, N_CHEQUE) VALUES ('', '2')",
      "INSERT INTO CHQ (CNSCHQ, N_CHEQUE) VALUES (4294967296, '4')",
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT) VALUES ('E5', '123456789012345678901234')",
      "INSERT INTO EMP (EMPLEADO, F_NACE) VALUES ('E6', '20240231')",
      "INSERT INTO EMP (EMPLEADO, F_NACE) VALUES ('E6', '17991231')",
      "INSERT INTO EMP (EMPLEADO, F_NACE) VALUES ('E6', '10000-01-01')",
      "INSERT INTO EMP (EMPLEADO, DATOSOL2) VALUES ('E8', 40000)",
      // SQLite's length() stops at a NUL, and what follows it would be cut off when read.
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT) VALUES ('E7', '1' || " + nul +
          " || '2345678901234567890123456')",
      "INSERT INTO EMP (EMPLEADO, APELLIDO) VALUES ('E4', 'A' || " + nul + ")",
  };
  for (const std::string& statement : refused) {
    EXPECT_NE(inShell(database, statement).status, 0) << statement;
  }
  EXPECT_THAT(query("SELECT * FROM CHQ"), IsEmpty());
  EXPECT_THAT(query("SELECT * FROM EMP"), IsEmpty());

  const Outcome good = inShell(database,
      "INSERT INTO CHQ (CNSCHQ, N_CHEQUE, VALOR) VALUES ('7', '7', '1234567.5');"
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, F_NACE)"
      " VALUES ('E9', '12345678901234567890', 'Núñez', '20240229')");
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_EQ(query("SELECT CNSCHQ, VALOR FROM CHQ"), Lines{"7|1234567.5"});
  EXPECT_EQ(query("SELECT DOCTO_IDENT, F_NACE FROM EMP"), Lines{"12345678901234567890|20240229"});
}

}  // namespace
}  // namespace tq::test
