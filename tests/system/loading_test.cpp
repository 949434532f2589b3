// The tables that the program only reads are loaded with the database's own shell.

#include "platform/tqco2/tqco2.h"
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

// What another program stored in an SQLite file is read whole, however its bytes are made up.
TEST_F(WindowTest, ATextThatTheFileHoldsIsReadAndShownWhole) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "PostgreSQL keeps only UTF-8";
  // 66 bytes that the file counts as 6 characters: a lead byte takes every byte that may follow.
  std::string bytes = "C3";
  for (int count = 0; count < 60; ++count) bytes += "A9";
  const Outcome stored = inShell(database,
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO) VALUES ('E1', '12345' || CAST(x'" +
          bytes + "' AS TEXT), CAST(x'50E961BF' AS TEXT))");
  ASSERT_EQ(stored.status, 0) << stored.output;
  const std::string document = "12345\xC3" + std::string(60, '\xA9');
  ASSERT_EQ(query("SELECT length(CAST(DOCTO_IDENT AS BLOB)), length(DOCTO_IDENT) FROM EMP"), Lines{"66|6"});

  EMP.DOCTO_IDENT = document;
  user.open(CO2::SLCEMP, Request::Select);
  EXPECT_THAT(user.rows("?BROWSE:1"), testing::ElementsAre(HasSubstr(document)));
  user.key(key::Enter);
  EXPECT_EQ(user.buffer("EMP:DOCTO_IDENT"), document);
  EXPECT_EQ(user.buffer("EMP:APELLIDO"), "P\xE9\x61\xBF");
}

}  // namespace
}  // namespace tq::test
