#include "programming/programme_fixture.h"

namespace tq::test {
namespace {

using Generators = ProgrammeTest;

TEST_F(Generators, TheTimetableGetsEveryDayOnceTheUserAgrees) {
  const Lines before = everything();
  openOnProgramme(O_CREAHCU);
  EXPECT_EQ(
      user.answer("?No"), "Genercion de Horarios de Curso: Existe Horarios de Curso - Regenera ?");
  EXPECT_EQ(user.answer(), "Proceso no Continuado: Horarios de Curso NO Regenerados");
  EXPECT_EQ(everything(), before);

  openOnProgramme(O_CREAHCU);
  user.answer();
  EXPECT_EQ(query("SELECT CNSPCR, CNSHCU, FECHAINI, HORAINI, HORAFIN FROM HCU ORDER BY 1, 2"),
      (Lines{"1|00001|20240301|2880001|3960001", "1|00006|20240302|2880001|3960001",
          "1|00011|20240303|2880001|3960001", "2|00001|20240401|2880001|3240001"}));

  setProgramme("FECHAFINAL = '20240229'");
  openOnProgramme(O_CREAHCU);
  user.answer();
  EXPECT_FALSE(user.isOpen());
  EXPECT_THAT(rowsOfProgramme("HCU", "CNSHCU"), IsEmpty());
}

TEST_F(Generators, TheTimetableNeedsAFirstDayAndNumbersThatFit) {
  for (const auto& [dates, fault] : {std::pair("FECHAINI = NULL", "no tiene fecha inicial"),
           std::pair("FECHAINI = '20000101', FECHAFINAL = '20541004'", "más de 20.000 días")}) {
    setProgramme(dates);
    const Lines before = everything();
    openOnProgramme(O_CREAHCU);
    EXPECT_THAT(user.answer(), HasSubstr(fault));
    EXPECT_FALSE(user.isOpen());
    EXPECT_EQ(everything(), before);
  }

  setProgramme("FECHAFINAL = '20541003'");
  openOnProgramme(O_CREAHCU);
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

  execute(
      "INSERT INTO PCRR VALUES ('HOJAS', '1', 'GUIA', 'Mía', 3, '1'), ('HOJAS', '1', 'TIZA', '', "
      "3, '0')");
  openOnProgramme(O_CREAPCRR);
  user.answer();
  EXPECT_EQ(resources(), (Lines{"GUIA|Mía|3|1", "PC|Equipo|10| "}));
  EXPECT_EQ(query("SELECT DESCRIPCION FROM PCRR WHERE CNSPCR = '2'"), Lines{"Ajeno"});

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
      if (missing != Missing::LeftClear) execute(removal);
      const Lines expected = everything();
      refill();
      user.open([&, generator = generator] {
        CUR.CURLLAVE.read("HOJAS");
        PCR.PCRLLAVE.read("HOJAS", "1");
        if (missing == Missing::LeftClear) PCR.clear();
        if (missing == Missing::DeletedBefore) execute(removal);
        generator();
      });
      if (missing == Missing::DeletedWhileAsking) {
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

TEST_F(Generators, AFailureIsReportedAndLeavesTheOldRows) {
  const struct {
    Procedure generator;
    const char* failing;
    bool asks;
    const char* label;
  } cases[] = {
      {O_CREAHCU, "SELECT * FROM HCU", false, " HCU "},
      {O_CREAHCU, "INSERT INTO HCU", true, " HCU "},
      {O_CREAPCRR, "SELECT * FROM PCRR", false, " PCRR "},
      {O_CREAPCRR, "SELECT * FROM CURR", true, " CURR "},
      {O_CREAPCRR, "INSERT INTO PCRR", true, " PCRR "},
  };
  const Lines before = everything();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.failing);
    const Faults faults(database.location(), each.failing);
    openOnProgramme(each.generator);
    if (each.asks) user.answer();
    EXPECT_THAT(user.answer("?GoOn"), HasSubstr(each.label));
    ASSERT_FALSE(user.isOpen());
  }
  EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace tq::test
