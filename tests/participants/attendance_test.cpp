/*
 * Exercises the attendance rows of EHCU, one per participant and class, through the generator
 * O_CREAEHCU, the day list BRWEHCU with its export, the participant's list SLCEHCU and the form
 * FRMEHCU. The fixture seeds programmes P1 and P2, and open() sets the record buffers before it
 * runs a procedure, since that is where the procedure finds its course, class and participant.
 * Tests act through user, often change the database behind an open window, and then compare
 * marks() or tally() with what should be left.
 */
#include <sys/stat.h>

#include <filesystem>

#include "support/files.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

using testing::StartsWith;

constexpr const char* kList = "?BROWSE:1";

/// Three participants, one of each category, on two days; the first day has two classes.
class Attendance : public WindowTest {
 protected:
  // The final join gives nine rows for P1, three participants by three classes, and one for P2,
  // with blank marks. The apostrophe in the course key tests quoting wherever the key reaches SQL.
  Attendance() {
    execute(
        "INSERT INTO CUR (CURSO, DESCRIPCION, EDICION) VALUES ('D''ART', 'Dibujo', 'Tercera');"
        "INSERT INTO PCR (CURSO, CNSPCR) VALUES ('D''ART', 'P1'), ('D''ART', 'P2');"
        "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI) VALUES ('D''ART', 'P1', '01', "
        "'20240305'), ('D''ART', 'P1', '06', '20240306'), ('D''ART', 'P1', '11', '20240305'), "
        "('D''ART', 'P2', '01', '20240305');"
        "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('E1', '10', 'Peña', "
        "'Ana');"
        "INSERT INTO SOL (DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('20', 'Soto', 'Luis');"
        "INSERT INTO DEE (EMPLEADO, GRP_FML, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('E1', '02', "
        "'30', 'Peña', 'Eva');"
        "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, EMPLEADO, GRP_FML) VALUES "
        "('D''ART', 'P1', '10', 'Empleados', 'E1', ''), ('D''ART', 'P1', '20', 'Solicitantes', '', "
        "''), "
        "('D''ART', 'P1', '30', 'Beneficiarios', 'E1', '02'), ('D''ART', 'P2', '10', 'Empleados', "
        "'E1', '');"
        "INSERT INTO EHCU SELECT CURSO, CNSPCR, DOCTO_IDENT, CNSHCU, FECHAINI, '' "
        "FROM EHC JOIN HCU USING (CURSO, CNSPCR)");
  }

  /// Runs a procedure as the programme window would, with participant 20 of P1 highlighted.
  void open(const Procedure& procedure, Request request = Request::None, const char* day = "06") {
    user.open(
        [=] {
          PCR.PCRLLAVE.read("D'ART", "P1");
          HCU.HCULLAVE.read("D'ART", "P1", day);
          EHC.EHCLLAVE.read("D'ART", "P1", "20");
          EHCU.EHCULLAVE.read("D'ART", "P1", "20", day);
          procedure();
        },
        request);
  }

  // Mode 1 adds missing rows, 2 erases and makes them anew, 3 erases. Scope 0 covers the current
  // participant, 1 the whole current programme; P2 must never be touched, although document 10 is
  // enrolled there too.
  void generate(std::uint8_t mode, std::uint8_t scope) {
    open([=] { O_CREAEHCU(mode, scope); });
  }

  static Lines marks() {
    // A mark of 0 is listed like a 1; a blank one, which nobody has set yet, is left out.
    return query("SELECT DOCTO_IDENT, CNSHCU, ASISTIO FROM EHCU WHERE ASISTIO <> '' ORDER BY 1, 2");
  }
  /// "programme|document|rows|marked".
  static Lines tally() {
    // nullif turns a blank mark into null, which count skips, so three unmarked rows read "3|0".
    return query(
        "SELECT CNSPCR, DOCTO_IDENT, count(*), count(nullif(ASISTIO, '')) FROM EHCU GROUP BY 1, 2 "
        "ORDER BY 1, 2");
  }
};

TEST_F(Attendance, IsGeneratedWithoutAQuestionWhereThereIsNone) {
  execute("DELETE FROM EHCU WHERE DOCTO_IDENT = '20'");
  // With no rows to lose there is nothing to ask, even when the mode is to erase.
  generate(3, 0);
  EXPECT_FALSE(user.isOpen());
  generate(1, 0);
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(query("SELECT * FROM EHCU WHERE DOCTO_IDENT = '20' ORDER BY CNSHCU"),
      (Lines{"D'ART|P1|20|01|20240305|", "D'ART|P1|20|06|20240306|", "D'ART|P1|20|11|20240305|"}));
}

TEST_F(Attendance, IsNotGeneratedForAParticipantWhoHasGoneElsewhere) {
  for (const char* elsewhere : {"DELETE FROM EHC WHERE DOCTO_IDENT = '20'",
           "UPDATE EHC SET CNSPCR = 'P2' WHERE DOCTO_IDENT = '20'"}) {
    execute("DELETE FROM EHCU WHERE DOCTO_IDENT = '20'");
    execute(elsewhere);
    // Taken after the change made elsewhere, so that a difference can come only from the
    // generator.
    const Lines before = tally();
    open([] {
      // As the caller read it, before another workstation wrote.
      EHC.CURSO = "D'ART";
      EHC.CNSPCR = "P1";
      EHC.DOCTO_IDENT = "20";
      O_CREAEHCU(1, 0);
    });
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(tally(), before) << elsewhere;
  }
}

// The question leaves time for another workstation to delete the participant.
TEST_F(Attendance, IsNotGeneratedForAParticipantWhoGoesWhileTheQuestionIsAsked) {
  generate(2, 0);
  EXPECT_THAT(user.front(), StartsWith("Genercion Control de Asistencia"));
  execute("DELETE FROM EHC WHERE DOCTO_IDENT = '20'");
  // The answer lets the regeneration go on. The three old rows go, but none may be written for an
  // enrolment that disappeared after the first check.
  user.answer();
  EXPECT_FALSE(user.isOpen());
  EXPECT_THAT(query("SELECT CNSHCU FROM EHCU WHERE DOCTO_IDENT = '20'"), testing::IsEmpty());
}

TEST_F(Attendance, IsLostOnlyAfterTheQuestionAndOnlyInScope) {
  // Kept, the rows stay, marks and all, and a participant left without rows (20, by the erase
  // before) still gets one for each class.
  const Lines keptWithTheMissingOnes{"P1|10|3|3", "P1|20|3|0", "P1|30|3|3", "P2|10|1|1"};
  // The order of the cases matters, as each starts from the rows the last one left. The second
  // erases the rows of 20, so in the third even a No brings three blank ones back, "P1|20|3|0",
  // while 10 and 30 keep their marks. The fourth then clears P1 and leaves the single row of P2.
  const struct {
    std::uint8_t mode, scope;
    std::string action;
    std::optional<Lines> kept;  ///< After No; none where nothing changes.
    Lines left;
  } cases[] = {
      {2, 0, "Regenera", std::nullopt, {"P1|10|3|3", "P1|20|3|0", "P1|30|3|3", "P2|10|1|1"}},
      {3, 0, "Borra", std::nullopt, {"P1|10|3|3", "P1|30|3|3", "P2|10|1|1"}},
      {2, 1, "Regenera", keptWithTheMissingOnes,
          {"P1|10|3|0", "P1|20|3|0", "P1|30|3|0", "P2|10|1|1"}},
      {3, 1, "Borra", std::nullopt, {"P2|10|1|1"}},
  };
  for (const auto& [mode, scope, action, kept, left] : cases) {
    // With every row marked, a row that was erased and made again shows up as unmarked, and cannot
    // pass for one that was kept.
    execute("UPDATE EHCU SET ASISTIO = '1'");
    const Lines before = tally();
    generate(mode, scope);
    EXPECT_EQ(user.answer("?No"),
        "Genercion Control de Asistencia: Existe Control de Asistencia a Cursos - " + action +
            " ?");
    EXPECT_EQ(
        user.answer(), "Proceso no Continuado: Control de Asistencia a Cursos NO " + action + "do");
    EXPECT_EQ(tally(), kept.value_or(before));
    // The same request again, this time accepted, now that No has been shown to keep the marks.
    generate(mode, scope);
    user.answer();
    EXPECT_EQ(tally(), left);
  }
}

TEST_F(Attendance, AFailedRegenerationStopsAndKeepsTheMarks) {
  execute("UPDATE EHCU SET ASISTIO = '1'");
  const Lines before = tally();
  // The statements are listed in the order of the work. The first one looks for existing rows and
  // so fails before the question can be asked. The last fails after the DELETE has run, so the
  // marks survive only if erasing and inserting share one transaction.
  const struct {
    std::string statement, table;
    bool asks;
  } cases[] = {{"SELECT * FROM EHCU", " EHCU ", false}, {"DELETE FROM EHCU", " EHCU ", true},
      {"FROM HCU  WHERE", " HCU ", true}, {"FROM EHC  WHERE", " EHC ", true},
      {"INSERT INTO EHCU", " EHCU ", true}};
  for (const auto& [statement, table, asks] : cases) {
    const Faults faults(database.location(), statement);
    generate(2, 1);
    if (asks) user.answer();
    EXPECT_THAT(user.answer("?GoOn"), HasSubstr(table + "injected fault"));
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(tally(), before) << statement;
  }
}

TEST_F(Attendance, TheDayListNamesEveryoneAndMarksInPlace) {
  open(TQCO4::BRWEHCU, Request::None, "01");
  EXPECT_EQ(user.value("?CUR:DESCRIPCION"), "Dibujo");
  EXPECT_EQ(user.rows(kList).front(), "05.03.2024|10|Peña Ana||D'ART|P1|01");
  // The list goes by date, not by class: opened on class 01, it also shows class 11 of the same
  // day, hence two rows each. The three names come from EMP, SOL and DEE.
  EXPECT_EQ(user.column(kList, 2),
      (Lines{"Peña Ana", "Peña Ana", "Soto Luis", "Soto Luis", "Peña Eva", "Peña Eva"}));
  // A mark goes from blank to 1 and then between 1 and 0. Space sets the first row to 1; on the
  // second, Enter sets 1 and Space turns it to 0. The click takes row 4, counted from zero, which
  // is participant 30 in class 01.
  user.typeOnList(" ");
  user.key(key::Down);
  user.key(key::Enter);
  user.typeOnList(" ");
  user.send({Input::Type::ClickRow, kList, {}, 4, 1});
  EXPECT_EQ(marks(), (Lines{"10|01|1", "10|11|0", "30|01|1"}));
  EXPECT_EQ(user.column(kList, 3), (Lines{"1", "0", "", "", "1", ""}));

  user.press("?Close");
  // The list has moved over other participants, yet the caller gets its own enrolment back in the
  // buffer.
  EXPECT_EQ(user.buffer("EHC:DOCTO_IDENT"), "20");
}

TEST_F(Attendance, AMarkMadeElsewhereIsNotUndone) {
  open(TQCO4::BRWEHCU);
  execute("UPDATE EHCU SET ASISTIO = '1' WHERE DOCTO_IDENT = '10' AND CNSHCU = '06'");
  // The list still shows a blank here while the table holds 1. The key must neither toggle the
  // stored mark nor write over it; the row is read again and shows the 1.
  user.typeOnList(" ");
  EXPECT_THAT(user.answer(), HasSubstr("Otra estación de trabajo cambió"));
  EXPECT_EQ(user.highlighted(kList, 3), "1");
  EXPECT_EQ(marks(), Lines{"10|06|1"});
}

TEST_F(Attendance, TheDayListDeletesAfterOneQuestionAndInsertsTheCallersRow) {
  open(TQCO4::BRWEHCU);
  // Insert asks for no data: it adds the participant and class the list was opened on, here 20 and
  // 06, whose row already exists.
  user.key(key::Insert);
  EXPECT_THAT(user.answer(), HasSubstr("Ya existe un registro"));
  user.click(kList, "20");
  // No must leave the row there, or the Yes that follows would have nothing to delete.
  for (const char* answer : {"?No", "?Yes"}) {
    user.key(key::Delete);
    user.answer(answer);
  }
  EXPECT_EQ(user.column(kList, 1), (Lines{"10", "30"}));
  user.key(key::Insert);
  EXPECT_EQ(user.rows(kList).at(1), "06.03.2024|20|Soto Luis||D'ART|P1|06");
  EXPECT_EQ(user.highlighted(kList, 1), "20");
}

// The day's list was opened on a participant and a class that another workstation may since
// have removed or moved: a new row needs both as they are now.
TEST_F(Attendance, TheDayListInsertsNoRowForAParticipantOrAClassThatHasGoneOrMoved) {
  const struct {
    const char* elsewhere;
    const char* told;
    const char* undone;
  } cases[] = {
      {"DELETE FROM EHC WHERE DOCTO_IDENT = '20'",
          "ya no existe: participantes en cursos «D'ART, P1, 20»",
          "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL) VALUES ('D''ART', 'P1', "
          "'20', 'Solicitantes')"},
      {"DELETE FROM HCU WHERE CNSHCU = '06'", "ya no existe: horarios «D'ART, P1, 06»",
          "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI) VALUES ('D''ART', 'P1', '06', "
          "'20240306')"},
      {"UPDATE HCU SET FECHAINI = '20240307' WHERE CNSHCU = '06'",
          "La clase es de otro día: horarios «D'ART, P1, 06»",
          "UPDATE HCU SET FECHAINI = '20240306' WHERE CNSHCU = '06'"},
  };
  const std::string attendance = "SELECT * FROM EHCU ORDER BY 1, 2, 3, 4";
  // Without this the insert would be refused as a duplicate, before the checks on participant and
  // class could show.
  execute("DELETE FROM EHCU WHERE DOCTO_IDENT = '20' AND CNSHCU = '06'");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.elsewhere);
    open(TQCO4::BRWEHCU);
    execute(each.elsewhere);
    const Lines before = query(attendance);
    user.key(key::Insert);
    EXPECT_THAT(user.answer(), HasSubstr(each.told));
    EXPECT_EQ(query(attendance), before);
    user.quit();
    execute(each.undone);
  }
  // With everything restored the same key does insert, so the refusals above came from the changes
  // and not from the setup.
  open(TQCO4::BRWEHCU);
  user.key(key::Insert);
  EXPECT_EQ(query("SELECT FECHAINI FROM EHCU WHERE DOCTO_IDENT = '20' AND CNSHCU = '06'"),
      Lines{"20240306"});
}

TEST_F(Attendance, WithoutADayOrACourseTheListIsEmptyAndTakesNoInsert) {
  for (const char* day : {"none", "06"}) {
    open(TQCO4::BRWEHCU, Request::None, day);
    EXPECT_THAT(user.rows(kList), IsEmpty());
    EXPECT_FALSE(user.canUse("?Insert:3"));
    user.quit();
    // The first pass has a course but no such class; this leaves the second with a class but no
    // course.
    execute("DELETE FROM CUR");
  }
}

TEST_F(Attendance, EditingInPlaceIsUnderRights) {
  // Frees the key of the caller's row, so that Insert would succeed if rights did not stop it.
  execute("DELETE FROM EHCU WHERE DOCTO_IDENT = '20'");
  const Lines before = tally();
  // The last pair grants rights that would allow editing, but the View request alone must make the
  // list read-only.
  for (const auto& [rights, request] :
      {std::pair{"", Request::None}, {"V", Request::None}, {"AMB", Request::View}}) {
    setRights("Tqco4:BrwEHCU", rights);
    open(TQCO4::BRWEHCU, request);
    user.typeOnList(" ");
    user.send({Input::Type::ClickRow, kList, {}, 1, 1});
    for (const int code : {key::Insert, key::Delete}) user.key(code);
    EXPECT_EQ(user.front(), "Tqco4:BrwEHCU");
    EXPECT_EQ(tally(), before) << rights;
    user.quit();
  }
}

TEST_F(Attendance, TheExportHoldsEveryRowOfTheDayAndThreeColumns) {
  // Five hundred rows, 4000 to 4499, whose documents belong to nobody: their names are exported
  // blank. Finding 4499 at the end of the text shows that the export reads the whole day and not
  // just a first page.
  std::vector<Record> strangers;
  for (int number = 4000; number < 4500; ++number) {
    strangers.push_back(
        {"D'ART", "P1", std::to_string(number), "06", std::int64_t{*dayNumber({2024, 3, 6})}, "0"});
  }
  EHCU.add(strangers);
  open(TQCO4::BRWEHCU);
  user.typeOnList(" ");
  user.press("?Export");
  EXPECT_EQ(user.value("?LOC:TITULO"), "Control de asistencia al Curso Dibujo    06/03/2024");
  // The proposed name is that of the procedure, with the colon replaced, in the current folder.
  EXPECT_EQ(user.value("?LOC:ARCHIVO"), std::filesystem::current_path() / "Tqco4_BrwEHCU.html");

  const ScratchFolder folder;
  user.choose("?LOC:FORMATO", "Texto delimitado");
  user.type("?LOC:ARCHIVO", folder.path() + "/dia");
  user.key(key::Enter);
  user.answer();
  const std::string text = contentsOf(folder.path() + "/dia.csv");
  // The text opens with a byte order mark, and the .csv ending was added to the name typed. The 1
  // of participant 10 is the mark set just before the export.
  EXPECT_THAT(text, StartsWith("\uFEFFDocumento de Identidad;Nombre;Asistencia\r\n10;Peña Ana;1\r\n"
                               "20;Soto Luis;\r\n30;Peña Eva;\r\n4000;;0\r\n"));
  EXPECT_THAT(text, testing::EndsWith("4499;;0\r\n"));
  // The export has read through the whole day, yet the key must still act on the highlighted first
  // row, taking its mark from 1 to 0.
  user.typeOnList(" ");
  EXPECT_EQ(marks().front(), "10|06|0");
}

/// The size and time of change of a file, read without opening it: closing a descriptor of the
/// database would drop the locks that its connections hold.
std::string stamp(const std::string& path) {
  struct stat file {};
  // A file that is absent gets a stamp too, so a journal that the export brought into being would
  // count as a difference.
  if (stat(path.c_str(), &file) != 0) return "none";
  return std::to_string(file.st_size) + "@" + std::to_string(file.st_mtim.tv_nsec);
}

TEST_F(Attendance, TheExportWritesOverNoneOfTheDatabasesFilesByAnyName) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "A server keeps its own files.";
  namespace fs = std::filesystem;
  const fs::path file = database.location();
  const ScratchFolder elsewhere;
  fs::create_symlink(file, elsewhere.path() + "/enlace.db");
  // A hard link has a path of its own and resolves to nothing else, so comparing paths cannot
  // recognise it; the identity of the file has to be compared.
  fs::create_hard_link(file, elsewhere.path() + "/copia.db");
  // The journal is not there: the link leads to a file that the export would make.
  fs::create_symlink(file.string() + "-journal", elsewhere.path() + "/enlace.db-journal");
  const Lines names{file, fs::relative(file), elsewhere.path() + "/enlace.db",
      elsewhere.path() + "/copia.db", elsewhere.path() + "/enlace.db-journal",
      file.parent_path() / "../" / file.parent_path().filename() / file.filename(),
      file.string() + "-wal", file.string() + "-shm", file.string() + "-journal"};
  const Lines formats{"Texto delimitado", "Página HTML", "Hoja de cálculo", "Documento de texto",
      "XML", "Impresión en PDF"};
  const auto stamps = [&] {
    Lines all;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
      all.push_back(stamp(file.string() + suffix));
    return all;
  };
  const Lines before = stamps();
  const Lines rows = tally();

  open(TQCO4::BRWEHCU);
  user.press("?Export");
  for (std::size_t at = 0; at < names.size(); ++at) {
    SCOPED_TRACE(names[at]);
    // Nine names share six formats, so the seventh name starts again with the first format and
    // each format is refused at least once.
    user.choose("?LOC:FORMATO", formats[at % formats.size()]);
    user.type("?LOC:ARCHIVO", names[at]);
    user.press("?OK");
    EXPECT_THAT(user.answer(), testing::EndsWith("No se pudo exportar.\nNo se puede escribir en "
                                                 "ese archivo: es de la base de datos que el "
                                                 "programa tiene abierta."));
    // The export window stays open after a refusal, ready for the next name.
    EXPECT_EQ(user.front(), "KVX55:WinExpExcel");
  }
  EXPECT_EQ(stamps(), before);
  // Writing a new file and renaming it over the link would leave the database intact but replace
  // the link, which the stamps could not show.
  EXPECT_TRUE(fs::is_symlink(elsewhere.path() + "/enlace.db"));
  EXPECT_EQ(tally(), rows);
}

TEST_F(Attendance, AParticipantsListHoldsThatParticipantsRows) {
  open(TQCO4::SLCEHCU);
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Soto Luis");
  // Here the rows of both days appear, ordered by class: 11 comes last although its date is
  // earlier than that of 06.
  EXPECT_EQ(user.rows(kList), (Lines{"05.03.2024||D'ART|P1|01|20", "06.03.2024||D'ART|P1|06|20",
                                  "05.03.2024||D'ART|P1|11|20"}));
  EXPECT_TRUE(user.sees("?Select"));
  user.quit();
  open(TQCO4::SLCEHCU, Request::Select);
  user.click(kList, "11");
  user.press("?Select");
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("EHCU:CNSHCU"), "11");
}

TEST_F(Attendance, TheFormPrimesANewRowAndAuditsOnlyRealChanges) {
  execute("DELETE FROM EHCU WHERE DOCTO_IDENT = '20'");
  open(TQCO4::FRMEHCU, Request::Insert);
  EXPECT_EQ(user.value("?CUR:EDICION"), "Tercera");
  EXPECT_EQ(user.value("?LOC:NOMBRE"), "Soto Luis");
  for (const char* name : {"?EHCU:ASISTIO", "?OK"}) user.press(name);
  EXPECT_EQ(
      query("SELECT * FROM EHCU WHERE DOCTO_IDENT = '20'"), Lines{"D'ART|P1|20|06|20240306|1"});

  // Saved without a change, the form must leave no trace. The trail therefore holds two pairs of
  // entries for three runs of the form: one for the insert and one for the change of the mark from
  // 1 to 0.
  open(TQCO4::FRMEHCU, Request::Change);
  user.press("?OK");
  open(TQCO4::FRMEHCU, Request::Change);
  for (const char* name : {"?EHCU:ASISTIO", "?OK"}) user.press(name);
  EXPECT_EQ(marks(), Lines{"20|06|0"});
  EXPECT_EQ(auditTrail(), (Lines{"EHCU|9", "EHCU|1", "EHCU|9", "EHCU|2"}));
}

TEST_F(Attendance, ControlsAreUnderRightsInOrder) {
  // Whole lists are compared, so a control added, dropped or moved fails the test.
  const std::pair<Procedure, Lines> windows[] = {
      {TQCO4::BRWEHCU,
          {"?Insert:3", "?Change:3", "?Delete:3", "?Select", "?Export", "?Close", "?Help"}},
      {TQCO4::SLCEHCU, {"?Select", "?Close", "?Help"}},
      {TQCO4::FRMEHCU, {"?OK", "?Cancel", "?Help"}},
  };
  for (const auto& [procedure, controls] : windows) {
    open(procedure, Request::Change);
    EXPECT_EQ(controlsUnderRights(), controls);
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
