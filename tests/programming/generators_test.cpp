/*
 * Checks the procedures that fill a programme's timetable, attendance and resources from its dates
 * and its course. They ask before replacing rows that exist, and a refusal, a bad date, a missing
 * programme or a failing statement must leave the stored data as it was. Most tests therefore take
 * a snapshot with everything(), run a generator with CUR and PCR set as its caller would leave
 * them, answer its questions and compare again.
 */
#include "programming/programme_fixture.h"

namespace tq::test {
namespace {

using Generators = ProgrammeTest;

TEST_F(Generators, TheTimetableGetsEveryDayOnceTheUserAgrees) {
  const Lines before = everything();
  openOnProgramme(O_CREAHCU);
  // Declining the first question ends the run with a notice, which also has to be answered before
  // the window is gone.
  EXPECT_EQ(
      user.answer("?No"), "Genercion de Horarios de Curso: Existe Horarios de Curso - Regenera ?");
  EXPECT_EQ(user.answer(), "Proceso no Continuado: Horarios de Curso NO Regenerados");
  EXPECT_EQ(everything(), before);

  openOnProgramme(O_CREAHCU);
  user.answer();
  EXPECT_THAT(user.answer(), HasSubstr("Asistencia a Cursos - Regenera ?"));
  // Programme 1 gets one class a day from 1 to 3 March, numbered in steps of five, and the class
  // of programme 2 stays as it was.
  EXPECT_EQ(query("SELECT CNSPCR, CNSHCU, FECHAINI, HORAINI, HORAFIN FROM HCU ORDER BY 1, 2"),
      (Lines{"1|00001|20240301|2880001|3960001", "1|00006|20240302|2880001|3960001",
          "1|00011|20240303|2880001|3960001", "2|00001|20240401|2880001|3240001"}));
}

// Called alone, the generator asks about the attendance too, before it writes anything: a timetable
// and its attendance are replaced together or not at all.
TEST_F(Generators, TheTimetableAndItsAttendanceAreReplacedTogetherOrNotAtAll) {
  // Lists the classes first and the attendance marks after them, so one comparison covers both
  // tables.
  const auto classesAndMarks = [] {
    Lines rows = rowsOfProgramme("HCU", "CNSHCU, FECHAINI");
    const Lines marks = rowsOfProgramme("EHCU", "DOCTO_IDENT, CNSHCU, FECHAINI, ASISTIO");
    rows.insert(rows.end(), marks.begin(), marks.end());
    return rows;
  };
  // Moving the dates to 8 to 10 March makes new rows differ from the old ones, so a partial
  // replacement cannot go unnoticed.
  setProgramme("FECHAINI = '20240308', FECHAFINAL = '20240310'");
  const Lines before = classesAndMarks();
  openOnProgramme(O_CREAHCU);
  EXPECT_THAT(user.answer(), HasSubstr("Existe Horarios de Curso - Regenera ?"));
  EXPECT_EQ(user.front(),
      "Genercion Control de Asistencia: Existe Control de Asistencia a Cursos - Regenera ?");
  // The user has agreed to the first question only, and nothing may have been deleted or written
  // yet. Declining the second must then save the classes too.
  EXPECT_EQ(classesAndMarks(), before);
  user.answer("?No");
  EXPECT_EQ(user.answer(), "Proceso no Continuado: Horarios de Curso NO Regenerados");
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(classesAndMarks(), before);

  openOnProgramme(O_CREAHCU);
  user.answer();
  user.answer();
  // Three classes for two participants make six marks, all with ASISTIO blank.
  EXPECT_EQ(
      classesAndMarks(), (Lines{"00001|20240308", "00006|20240309", "00011|20240310",
                             "11|00001|20240308|", "11|00006|20240309|", "11|00011|20240310|",
                             "22|00001|20240308|", "22|00006|20240309|", "22|00011|20240310|"}));
}

// Days that give no timetable are told before any question, and the classes and marks stay.
TEST_F(Generators, TheTimetableNeedsBothDaysInOrderAndNumbersThatFit) {
  for (const auto& [dates, fault] :
      {std::pair("FECHAINI = NULL", "no tiene fecha inicial"),
          std::pair("FECHAFINAL = NULL", "no tiene fecha final"),
          std::pair("FECHAFINAL = '20240229'", "tiene la fecha final antes de la inicial"),
          std::pair("FECHAINI = '20000101', FECHAFINAL = '20541004'", "dura más de 20.000 días")}) {
    SCOPED_TRACE(dates);
    // Restores both dates, since the case before may have left one of them NULL.
    refill();
    setProgramme(dates);
    const Lines before = everything();
    openOnProgramme(O_CREAHCU);
    EXPECT_EQ(user.answer(),
        std::string("Proceso no Continuado: No se generaron los horarios: la programación ") +
            fault + ".");
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(everything(), before);
  }

  // Only the last day changes; the first is still 1 January 2000 from the final case above. That
  // makes exactly 20,000 days, whose last number is 1 + 5 x 19,999 = 99996. One more day would
  // need 100001, which no longer fits in five digits.
  setProgramme("FECHAFINAL = '20541003'");
  openOnProgramme(O_CREAHCU);
  user.answer();
  user.answer();
  EXPECT_EQ(
      query("SELECT count(*), max(CNSHCU) FROM HCU WHERE CNSPCR = '1'"), Lines{"20000|99996"});
}

TEST_F(Generators, ResourcesTypedByHandSurvive) {
  const auto resources = [] {
    return rowsOfProgramme("PCRR", "RECURSO, DESCRIPCION, CANTIDAD, INDMANUAL");
  };
  openOnProgramme(O_CREAPCRR);
  EXPECT_EQ(user.answer("?No"),
      "Generacion de Recursos: Existe Recursos para esta Programacion - Regenera ?");
  EXPECT_EQ(user.answer(),
      "Proceso no Continuado: Recursos para esta Programacion a Cursos NO Regenerados");
  EXPECT_EQ(resources(), Lines{"PC|Viejo|1| "});

  // INDMANUAL decides what survives: GUIA with '1' stays, while TIZA with '0' and the old PC row
  // with a blank are dropped. PC then returns with the course's current description and quantity.
  execute(
      "INSERT INTO PCRR VALUES ('HOJAS', '1', 'GUIA', 'Mía', 3, '1'), ('HOJAS', '1', 'TIZA', '', "
      "3, '0')");
  openOnProgramme(O_CREAPCRR);
  user.answer();
  EXPECT_EQ(resources(), (Lines{"GUIA|Mía|3|1", "PC|Equipo|10| "}));
  EXPECT_EQ(query("SELECT DESCRIPCION FROM PCRR WHERE CNSPCR = '2'"), Lines{"Ajeno"});

  // With only manual rows left there is nothing to replace, so the generator adds PC again without
  // asking.
  execute("DELETE FROM PCRR WHERE INDMANUAL <> '1'");
  openOnProgramme(O_CREAPCRR);
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(resources(), (Lines{"GUIA|Mía|3|1", "PC|Equipo|10| "}));
}

// A host may call with the programme left clear, or with one that another workstation deletes
// before the call or while the question is asked: nothing is made for it, and nothing fails.
TEST_F(Generators, MakeNothingForAProgrammeThatIsNotThere) {
  const std::string removal =
      "DELETE FROM EHCU WHERE CNSPCR = '1'; DELETE FROM EHC WHERE CNSPCR = '1';"
      "DELETE FROM PCR WHERE CNSPCR = '1'";
  enum class Missing { LeftClear, DeletedBefore, DeletedWhileAsking };
  const struct {
    const char* rows;
    Procedure generator;
  } generators[] = {
      {"timetable", O_CREAHCU},
      {"resources", O_CREAPCRR},
      {"attendance", [] { O_CREAEHCU(1, 1); }},
  };
  for (const auto& [rows, generator] : generators) {
    for (const Missing missing :
        {Missing::LeftClear, Missing::DeletedBefore, Missing::DeletedWhileAsking}) {
      SCOPED_TRACE(std::string(rows) + " " + std::to_string(static_cast<int>(missing)));
      refill();
      // The expected state is found by doing the removal alone and taking a snapshot; the rows are
      // then refilled so that the generator starts with the programme in place.
      if (missing != Missing::LeftClear) execute(removal);
      const Lines expected = everything();
      refill();
      // The init-capture gives the lambda its own copy of the generator, because a structured
      // binding cannot be captured by reference before C++20.
      user.open([&, generator = generator] {
        CUR.CURLLAVE.read("HOJAS");
        PCR.PCRLLAVE.read("HOJAS", "1");
        if (missing == Missing::LeftClear) PCR.clear();
        // The row is deleted after PCR was read, so the record in memory still looks complete
        // while its programme is gone from the table.
        if (missing == Missing::DeletedBefore) execute(removal);
        generator();
      });
      if (missing == Missing::DeletedWhileAsking) {
        // "Gener" is the part shared by the two spellings in the titles, Genercion and Generacion.
        // It confirms that a question is showing before the programme is deleted behind it.
        EXPECT_THAT(user.front(), HasSubstr("Gener"));
        execute(removal);
        user.answer();
      }
      EXPECT_FALSE(user.isOpen()) << user.front();
      EXPECT_EQ(everything(), expected);
      user.quit();
    }
  }
}

// The two take the course from CUR and the days from PCR: a host that left another course current,
// one with a programme of the same number, would give that programme the days, the classes and the
// resources of this one, and leave its attendance on classes that are gone.
TEST_F(Generators, MakeNothingWhereTheCourseIsAnotherProgrammes) {
  // This programme has the same number, 1, as the one of HOJAS but other dates and its own class,
  // participant and mark. Mixing up the two would thus change rows that the snapshot covers.
  execute(
      "INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, HORSDIA, MAXPARTCPTES, ESTADO) "
      "  VALUES ('O''BRIEN', '1', '20240501', '20240502', 1, 9, 'A');"
      "INSERT INTO HCU VALUES ('O''BRIEN', '1', '00001', '20240501', 2880001, 3240001);"
      "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('O''BRIEN', '1', '33');"
      "INSERT INTO EHCU VALUES ('O''BRIEN', '1', '33', '00001', '20240501', '1')");
  const Lines before = everything();
  for (const Procedure& generator : {Procedure([] { O_CREAHCU(); }), Procedure(O_CREAPCRR)}) {
    user.open([generator] {
      CUR.CURLLAVE.read("O'BRIEN");
      PCR.PCRLLAVE.read("HOJAS", "1");
      generator();
    });
    // No question is expected. Should one appear, the loop below agrees to it, so that unwanted
    // writes happen and show in the comparison.
    EXPECT_FALSE(user.isOpen()) << user.front();
    while (user.isOpen() && user.window().isMessage) user.answer();
    EXPECT_EQ(everything(), before);
  }
}

TEST_F(Generators, AFailureIsReportedAndLeavesTheOldRows) {
  const struct {
    Procedure generator;
    const char* failing;
    int questions;  ///< Answered before the failure.
    // The spaces around the name keep HCU from matching inside EHCU, so the message has to name
    // the table that failed.
    const char* label;
  } cases[] = {
      {O_CREAHCU, "SELECT * FROM HCU", 0, " HCU "},
      {O_CREAHCU, "INSERT INTO HCU", 2, " HCU "},
      {O_CREAHCU, "INSERT INTO EHCU", 2, " EHCU "},
      {O_CREAPCRR, "SELECT * FROM PCRR", 0, " PCRR "},
      {O_CREAPCRR, "SELECT * FROM CURR", 1, " CURR "},
      {O_CREAPCRR, "INSERT INTO PCRR", 1, " PCRR "},
  };
  const Lines before = everything();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.failing);
    // Declared inside the loop so that its lifetime ends with the case and the next one sets up
    // its own failing statement.
    const Faults faults(database.location(), each.failing);
    openOnProgramme(each.generator);
    for (int question = 0; question < each.questions; ++question) user.answer();
    EXPECT_THAT(user.answer("?GoOn"), HasSubstr(each.label));
    // Stops the test at once, because the next case could not start properly behind a window that
    // stayed open.
    ASSERT_FALSE(user.isOpen());
  }
  // One comparison at the end is enough: the rows are not refilled between cases, so a change left
  // by one of them would still be there.
  EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace tq::test
