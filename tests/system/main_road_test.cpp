// The real program on a real X server, worked with keystrokes that never wait for it.

#include "platform/dv55/dv55.h"
#include "platform/runtime/text.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/pages.h"
#include "support/program.h"

namespace tq::test {
namespace {

// Run by sh -ec, so $0 is the program, $1 the database and $2 the employee's document, and a
// failing xdotool ends the script. The title is awaited once, to its last blank, because keys sent
// earlier would not reach the window; from there on the keys just queue up. The trap ends the
// program however the script ends.
constexpr const char* kScript = R"sh(
  "$0" --database "$1" --open TQCO4:BRWPCR &
  trap "kill $!" EXIT
  until [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Programacion de Cursos " ]; do sleep 0.1; done

  # Schedule a course. Its timetable and resources follow by themselves.
  xdotool key Insert type AUXILIOS
  xdotool key Return

  # Enrol an employee, an applicant and a beneficiary, whose document opens the list.
  xdotool key Tab Tab space Tab Tab type "$2"
  xdotool key Return Insert Tab Down Tab type 1102003400
  xdotool key Return Insert Tab Down Down Tab type 71555204
  xdotool key Return Return

  # On the first day, the first and the third have come. Export that.
  xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space space Down Down space alt+x Return
  until [ -e Tqco4_BrwEHCU.html ]; do sleep 0.1; done
)sh";

class MainRoad : public DatabaseTest {
 protected:
  MainRoad() : DatabaseTest(ScratchDatabase::Content::Sample) {}
};

TEST_F(MainRoad, FromSchedulingACourseToExportingItsAttendance) {
  // Children go before their parents. The sample's own rows would otherwise enter the counts
  // below, which cover whole tables.
  execute("DELETE FROM EHCU; DELETE FROM EHC; DELETE FROM PCR");
  // The document goes into the command unquoted, so it has to be a single shell word.
  const std::string employee =
      query("SELECT DOCTO_IDENT FROM EMP WHERE EMPLEADO = 'E0101'").front();
  // Declared before the shell runs and alive to the end, since the script and contentsOf both name
  // the export without a path.
  const WorkingFolder folder;
  // Concurrent test processes begin their search for a free display at different numbers: process
  // 31234 begins at 100 + 1234 = 1334. The timeout bounds both waiting loops and turns a hang into
  // a status other than 0.
  const Outcome outcome =
      shell("xvfb-run --auto-servernum --server-num=" + std::to_string(100 + getpid() % 30000) +
            " -s '-screen 0 1366x768x24 -noreset' timeout 90 sh -ec " + shellWord(kScript) +
            " " TQCO4_PROGRAM " " + shellWord(database.location()) + " " + employee);
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  // A sanitizer may report and let the program go on, so a status of 0 does not rule a report out.
  EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("Sanitizer|runtime error")));

  EXPECT_EQ(query("SELECT CURSO, count(*) FROM HCU GROUP BY CURSO"), Lines{"AUXILIOS|30"});
  EXPECT_EQ(query("SELECT RECURSO FROM PCRR ORDER BY 1"), (Lines{"BOTIQUIN", "MANIQUI"}));
  // Documents sort as text: 1102003400 comes before 71555204.
  EXPECT_EQ(query("SELECT CATEGORIAAL, EMPLEADO, APELLIDO FROM EHC ORDER BY DOCTO_IDENT"),
      (Lines{"Empleados|E0101|Álvarez Restrepo", "Solicitantes||Acosta Luna",
          "Beneficiarios|E0101|"}));
  // 3 participants times 30 classes.
  EXPECT_EQ(query("SELECT count(*) FROM EHCU"), Lines{"90"});
  EXPECT_EQ(query("SELECT DOCTO_IDENT, CNSHCU FROM EHCU WHERE ASISTIO = '1' ORDER BY 1"),
      (Lines{employee + "|00001", "71555204|00001"}));
  // With the line breaks gone, one pattern can span the rows: a 1 in the cell after the name is a
  // mark, an empty cell is none.
  EXPECT_THAT(replaced(contentsOf("Tqco4_BrwEHCU.html"), "\n", ""),
      testing::ContainsRegex("Primeros auxilios.*Álvarez Restrepo María Camila</td><td>1<.*"
                             "Acosta Luna Valentina</td><td><.*Cano Villa Esteban</td><td>1<"));
}

// A new user's first day: nothing but the employees, loaded as the department page says, whose
// commands come first.
constexpr const char* kFromNothing = R"sh(
  focused() {
    until [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; do sleep 0.1; done
  }
  "$0" --database rrhh.db --open TQCO4:BRWPCR &
  trap "kill $!" EXIT
  focused "Programacion de Cursos "

  # The course is new: its list opens, empty, and takes it without a type.
  xdotool key Insert type AUXILIOS
  xdotool key Return
  focused Cursos
  xdotool key Insert
  focused "Registro de cursos"
  xdotool type AUXILIOS
  xdotool key Tab type "Primeros auxilios"
  xdotool key Return
  focused Cursos
  xdotool key Return
  focused "Programacion de Cursos "

  xdotool key Tab Tab space Tab Tab type 1020304050
  xdotool key Return Insert Tab Tab type 1020304051
  xdotool key Return
  xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space
  focused Asistencia
  xdotool key space alt+x Return
  until [ -e Tqco4_BrwEHCU.html ]; do sleep 0.1; done
)sh";

TEST(FirstDay, FromAnEmptyDatabaseWithOnlyTheEmployeesLoaded) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "The walk loads an SQLite file.";
  const WorkingFolder folder;
  const std::vector<std::string> load =
      commandsForDatabaseOf("department.md", "Loading the tables that the program only reads");
  // The shell function turns the name tqco4 into the program under test, passed as $0. The at()
  // calls throw if the page gives fewer than two commands.
  const std::string loaded =
      "tqco4() { \"$0\" \"$@\"; }\n" + load.at(0) + load.at(1) + kFromNothing;
  const Outcome outcome =
      shell("xvfb-run --auto-servernum --server-num=" + std::to_string(200 + getpid() % 30000) +
            " -s '-screen 0 1366x768x24 -noreset' timeout 90 sh -ec " + shellWord(loaded) +
            " " TQCO4_PROGRAM);
  ASSERT_EQ(outcome.status, 0) << outcome.output;

  openDatabase("rrhh.db");
  EXPECT_EQ(
      query("SELECT CURSO, DESCRIPCION, TPCURSO FROM CUR"), Lines{"AUXILIOS|Primeros auxilios|"});
  EXPECT_EQ(query("SELECT DOCTO_IDENT, EMPLEADO FROM EHC ORDER BY 1"),
      (Lines{"1020304050|E0001", "1020304051|E0002"}));
  EXPECT_EQ(
      query("SELECT DOCTO_IDENT, CNSHCU FROM EHCU WHERE ASISTIO = '1'"), Lines{"1020304050|00001"});
  // No fixture looks after the database here, so it is let go while the folder that holds it still
  // exists.
  sql::useDatabase({});
  EXPECT_THAT(replaced(contentsOf("Tqco4_BrwEHCU.html"), "\n", ""),
      testing::ContainsRegex(
          "Primeros auxilios.*Peña Ríos Marta</td><td>1<.*Ortiz Gil Iván</td><td><"));
}

}  // namespace
}  // namespace tq::test
