// The tables that the program only reads are loaded with the database's own shell.

#include <fstream>

#include "platform/runtime/text.h"
#include "platform/tqco2/tqco2.h"
#include "support/fixtures.h"
#include "support/pages.h"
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

/// The load of docs/department.md, as it stands, in a folder of its own.
class DocumentedLoad : public DatabaseTest {
 protected:
  DocumentedLoad()
      : blocks_(commandsForDatabaseOf(
            "department.md", "Loading the tables that the program only reads")) {}

  /// Loads a file of employees with the page's commands.
  Outcome load(const std::string& csv) const {
    std::ofstream("empleados.csv", std::ios::binary) << csv;
    return asAdministrator(blocks_.at(1), database.location());
  }

  /// The employees as the database under test holds them.
  Lines employees() const {
    const std::string statement =
        "SELECT EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE, F_NACE FROM EMP ORDER BY 1";
    if (dialectUnderTest == sql::Dialect::Postgres) return query(statement);
    return split(trim(shell("sqlite3 rrhh.db " + shellWord(statement)).output), '\n');
  }

  WorkingFolder folder;
  std::vector<std::string> blocks_;
};

TEST_F(DocumentedLoad, TakesThePagesOwnFileAndTheProgramThenOpensIt) {
  const Outcome written = asAdministrator(blocks_.at(0), database.location());
  ASSERT_EQ(written.status, 0) << written.output;
  const Outcome loaded = asAdministrator(blocks_.at(1), database.location());
  EXPECT_EQ(loaded.status, 0) << loaded.output;
  EXPECT_EQ(employees(), (Lines{"E0001|1020304050|Peña Ríos|Marta|19880412",
                             "E0002|1020304051|Ortiz Gil|Iván|", "E0003||Sin Documento|Ana|"}));
  if (dialectUnderTest == sql::Dialect::Sqlite) {
    // Without a screen the program stops only once it has the database.
    const Outcome started = asAdministrator(blocks_.at(2), database.location());
    EXPECT_THAT(started.output, HasSubstr("No se puede abrir la pantalla")) << started.output;
  }
}

TEST_F(DocumentedLoad, RefusesOnBothDatabasesWhatEitherWouldRefuseOrChange) {
  std::string notUtf8 = "12345\xC3";  // 66 bytes that SQLite would count as 6 characters.
  notUtf8.append(60, '\xA9');
  const std::string nul(1, '\0');
  const std::string twenty = "12345678901234567890";
  const struct {
    const char* what;
    std::string refused, taken;  // The fields after EMPLEADO.
  } cases[] = {
      {"Latin-1",
          "D9,Pe\xF1"
          "a,N,",
          "D9,Peña,N,"},
      {"not UTF-8", notUtf8 + ",A,N,", "12345,A,N,"},
      {"a surrogate", "D9,\xED\xA0\x80,N,", "D9,\xED\x9F\xBF,N,"},
      {"NUL in a document", "1" + nul + "2345678901234567890123456,A,N,", twenty + ",A,N,"},
      {"NUL in a name", "D9,Pe" + nul + "a,N,", "D9,Pea,N,"},
      {"blanks past the width", twenty + "     ,A,N,", twenty + ",A,N,"},
      {"day first", "D9,A,N,01/02/1990", "D9,A,N,19900201"},
      {"with dashes", "D9,A,N,1990-02-01", "D9,A,N,19900201"},
      {"in words", "D9,A,N,Feb 1 1990", "D9,A,N,19900201"},
      {"not in the calendar", "D9,A,N,20240231", "D9,A,N,20240229"},
      {"a field too many", "D9,A,N,,X", "D9,A,N,"},
      {"a field too few", "D9,A,N", "D9,A,N,"},
      {"a quote that is not closed", "D9,\"A,N,", "D9,\"A\",N,"},
      // The one database would keep the quote, the other would take it for the start of a field.
      {"a quote inside a field", "D9,Pe\"a,N,", "D9,\"Pe\"\"a\",N,"},
      {"a line break inside a field", "D9,\"Pe\na\",N,", "D9,\"Pe, a\",N,"},
  };
  const auto file = [](const std::string& fields) {
    return "EMPLEADO,DOCTO_IDENT,APELLIDO,NOMBRE,F_NACE\nE9," + fields + "\n";
  };
  const std::string dated = file("D9,A,N,19900101");
  const struct {
    const char* what;
    std::string refused, taken;  // The whole file.
  } files[] = {
      // The database's shell may drop from a NUL to the end of its line.
      {"NUL in the last field", file("D9,A,N," + nul + "19900101"), dated},
      {"NUL after the last field", file("D9,A,N,19900101" + nul + " basura"), dated},
      {"NUL on a last line without its end", dated.substr(0, dated.size() - 1) + nul + " basura",
          dated.substr(0, dated.size() - 1)},
      {"NULs past the end, as a copy cut short leaves them", dated + std::string(4096, '\0'),
          dated},
      // Where the database's shell would end the data, and drop what follows.
      {"an end of data in its middle",
          "EMPLEADO,DOCTO_IDENT,APELLIDO,NOMBRE,F_NACE\n\\.\nE9,D9,A,N,\n", file("D9,A,N,")},
      // The same mark before a field: the one database would stop there, the other would not.
      {"a line that begins as an end of data",
          "EMPLEADO,DOCTO_IDENT,APELLIDO,NOMBRE,F_NACE\n\\.5,D5,A,N,\nE9,D9,A,N,\n",
          "EMPLEADO,DOCTO_IDENT,APELLIDO,NOMBRE,F_NACE\n\"\\.5\",D5,A,N,\nE9,D9,A,N,\n"},
      // Each database reads one of these as its own and refuses the other.
      {"a byte order mark", "\xEF\xBB\xBF" + dated, dated},
      {"lines that end otherwise than the first", replaced(dated, "F_NACE\n", "F_NACE\r\n"),
          replaced(dated, "\n", "\r\n")},
      {"lines that end in CR alone", replaced(dated, "\n", "\r"), dated},
      {"a column that the command does not take",
          "EMPLEADO,DOCTO_IDENT,APELLIDO,NOMBRE,F_NACE,SEXO\nE9,D9,A,N,,F\n", file("D9,A,N,")},
  };
  const auto refusesTheOneAndTakesTheOther = [&](const std::string& refusedFile,
                                                 const std::string& takenFile) {
    const Outcome refused = load(refusedFile);
    EXPECT_NE(refused.status, 0) << refused.output;
    EXPECT_THAT(employees(), testing::Each(testing::Not(testing::StartsWith("E9|"))));
    const Outcome taken = load(takenFile);
    EXPECT_EQ(taken.status, 0) << taken.output;
    EXPECT_THAT(employees(), testing::Contains(testing::StartsWith("E9|")));
    const std::string removal = "DELETE FROM EMP";
    if (dialectUnderTest == sql::Dialect::Postgres) {
      execute(removal);
    } else {
      shell("sqlite3 rrhh.db " + shellWord(removal));
    }
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    refusesTheOneAndTakesTheOther(file(each.refused), file(each.taken));
  }
  for (const auto& each : files) {
    SCOPED_TRACE(each.what);
    refusesTheOneAndTakesTheOther(each.refused, each.taken);
  }
}

// A file whose columns come in another order is never loaded into the wrong columns.
TEST_F(DocumentedLoad, PutsNoFieldInAnotherColumn) {
  const Outcome outcome = load("EMPLEADO,DOCTO_IDENT,NOMBRE,APELLIDO,F_NACE\nE9,D9,Marta,Peña,\n");
  const Lines taken =
      dialectUnderTest == sql::Dialect::Sqlite ? Lines{"E9|D9|Peña|Marta|"} : Lines{};
  EXPECT_EQ(employees(), taken) << outcome.output;
  EXPECT_EQ(outcome.status == 0, !taken.empty()) << outcome.output;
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
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO) VALUES ('E1', '12345' || CAST(x'" + bytes +
          "' AS TEXT), CAST(x'50E961BF' AS TEXT))");
  ASSERT_EQ(stored.status, 0) << stored.output;
  const std::string document = "12345\xC3" + std::string(60, '\xA9');
  ASSERT_EQ(query("SELECT length(CAST(DOCTO_IDENT AS BLOB)), length(DOCTO_IDENT) FROM EMP"),
      Lines{"66|6"});

  EMP.DOCTO_IDENT = document;
  user.open(CO2::SLCEMP, Request::Select);
  EXPECT_THAT(user.rows("?BROWSE:1"), testing::ElementsAre(HasSubstr(document)));
  user.key(key::Enter);
  EXPECT_EQ(user.buffer("EMP:DOCTO_IDENT"), document);
  EXPECT_EQ(user.buffer("EMP:APELLIDO"), "P\xE9\x61\xBF");
}

}  // namespace
}  // namespace tq::test
