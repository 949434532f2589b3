#include "support/fixtures.h"

namespace tq::test {
namespace {

class AnswerGenerator : public WindowTest {
 protected:
  // Participants 12 and 13 each differ from PLAN and JEFES in one of the two values, so matching
  // on plan or programme alone would give them answers too. The apostrophe in question 2' would
  // break SQL text built without quoting.
  AnswerGenerator() {
    // The first topic of each type has no questions.
    execute(R"(
      INSERT INTO CEVO (ORDINAL, TPEVALUACION, TPEVALUADOR) VALUES
        ('A', 'C', 'x'), ('B', 'P', 'x'), ('C', 'C', 'J'), ('P', 'P', 'E');
      INSERT INTO CEVP (ORDINAL, PREGUNTA) VALUES ('C', '1'), ('C', '2'''), ('P', '1'), ('P', '2');
      INSERT INTO POHA VALUES ('PLAN', 'JEFES'), ('VACIO', 'JEFES');
      INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CNSPOHA, PROGRAMA) VALUES
        ('L', '1', '10', 'PLAN', 'JEFES'), ('M', '2', '11', 'PLAN', 'JEFES'),
        ('L', '3', '12', 'PLAN', 'OTRO'), ('L', '4', '13', 'OTRO', 'JEFES');
      INSERT INTO EOH VALUES
        ('PLAN', 'JEFES', 'a', '10', 'aa'), ('PLAN', 'JEFES', 'b', '11', 'bb'),
        ('PLAN', 'OTRO', 'c', '12', 'cc'), ('OTRO', 'JEFES', 'd', '13', 'dd'))");
  }

  // The plan argument changes POHA alone; the other two buffers stay on document 10, so scope G
  // has to follow POHA.
  void generate(const char* type, const char* scope, const char* plan = "PLAN") {
    user.open([=] {
      POHA.POHALLAVE.read(plan);
      EHC.EHCLLAVE.read("L", "1", "10");
      EOH.EOHLLAVE.read("PLAN", "JEFES", "10");
      O_CREAEOHVEHCV(type, scope);
    });
  }

  static Lines courseAnswers() { return query("SELECT * FROM EHCV ORDER BY 3, 5"); }
};

// VACIO has no participants, so the rows compared come from the second run, whose type is accepted
// in lower case with a trailing blank.
TEST_F(AnswerGenerator, AddsOnlyTheMissingCourseAnswers) {
  generate("C", "G", "VACIO");
  generate("c ", "I");
  EXPECT_EQ(courseAnswers(), (Lines{"L|1|10|C|1|J|N|JEFES", "L|1|10|C|2'|J|N|JEFES"}));

  // The group run must put back question 1 with N, leave Bien as it is and give participant 11
  // both questions.
  execute("DELETE FROM EHCV WHERE PREGUNTA = '1'; UPDATE EHCV SET RESPUESTA = 'Bien'");
  generate("C", "g ");
  EXPECT_EQ(courseAnswers(), (Lines{"L|1|10|C|1|J|N|JEFES", "L|1|10|C|2'|J|Bien|JEFES",
                                 "M|2|11|C|1|J|N|JEFES", "M|2|11|C|2'|J|N|JEFES"}));
  EXPECT_EQ(user.front(), "");
}

TEST_F(AnswerGenerator, NumbersProgrammeAnswersPastThoseOfAClockThatStandsStill) {
  generate("p", "I");
  generate("P", "G");
  // The number is the day followed by the time plus a step. The single run uses steps 0 and 1 for
  // participant 10; the group run starts at the same clock reading and must go on with 2 and 3 for
  // participant 11.
  const auto row = [](int step, const std::string& rest) {
    return "PLAN|" + std::to_string(today()) + std::to_string(timeOfDay(10, 30) + step) +
           "|JEFES|" + rest;
  };
  EXPECT_EQ(query("SELECT * FROM EOHV ORDER BY 2"),
      (Lines{row(0, "aa|a|10|P|1|E"), row(1, "aa|a|10|P|2|E"), row(2, "bb|b|11|P|1|E"),
          row(3, "bb|b|11|P|2|E")}));
  EXPECT_EQ(user.front(), "");
  EXPECT_THAT(courseAnswers(), IsEmpty());
}

TEST_F(AnswerGenerator, SaysSoWhenNoTopicOfTheTypeHasAQuestion) {
  // Type P keeps its questions, so the check must be per type.
  execute("DELETE FROM CEVP WHERE ORDINAL = 'C'");
  generate("C", "I");
  EXPECT_EQ(user.answer(), "Atencion: No Existen Topicos de Evaluacion para Programas");
}

// A host may call with a buffer left clear, or with a row that another workstation has deleted
// since it was read: answers hang only from a participant or a plan that is there.
TEST_F(AnswerGenerator, AddsNothingForAParticipantOrAPlanThatIsNotThere) {
  // Rows without a plan or without a key, which a blank buffer would otherwise name.
  execute(
      "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('LIBRE', 'M1', 'D9'), ('', '', '');"
      "INSERT INTO EOH VALUES ('', '', 'z', 'D9', 'zz'), ('', '', '', '', '')");
  const struct {
    const char* missing;
    const char* type;
    const char* scope;
    std::function<void()> leaveCurrent;
  } cases[] = {
      {"enrolment left clear", "C", "I", [] { EHC.clear(); }},
      {"enrolment deleted", "C", "I",
          [] {
            EHC.EHCLLAVE.read("L", "1", "10");
            execute("DELETE FROM EHC WHERE DOCTO_IDENT = '10'");
          }},
      {"participant left clear", "P", "I",
          [] {
            POHA.POHALLAVE.read("PLAN");
            EOH.clear();
          }},
      {"participant deleted", "P", "I",
          [] {
            POHA.POHALLAVE.read("PLAN");
            EOH.EOHLLAVE.read("PLAN", "JEFES", "10");
            execute("DELETE FROM EOH WHERE DOCTO_IDENT = '10'");
          }},
      {"plan left clear", "C", "G", [] { POHA.clear(); }},
      {"plan left clear", "P", "G", [] { POHA.clear(); }},
      {"plan deleted", "C", "G",
          [] {
            // Enrolment 11 still names PLAN and JEFES after the plan is deleted, so a generator
            // that trusted the buffer would find it and add answers.
            POHA.POHALLAVE.read("PLAN");
            execute("DELETE FROM POHA WHERE CNSPOHA = 'PLAN'");
          }},
  };
  for (const auto& [missing, type, scope, leaveCurrent] : cases) {
    SCOPED_TRACE(std::string(missing) + " " + type + scope);
    user.open([&] {
      leaveCurrent();
      O_CREAEOHVEHCV(type, scope);
    });
    EXPECT_FALSE(user.isOpen());
    EXPECT_THAT(courseAnswers(), IsEmpty());
    EXPECT_THAT(query("SELECT * FROM EOHV"), IsEmpty());
    user.quit();
  }
}

TEST_F(AnswerGenerator, AFailureIsReportedOnceAndAddsNothing) {
  const std::string present = "EHCV.DOCTO_IDENT = EHC.DOCTO_IDENT";
  {
    const Faults faults(database.location(), present);
    generate("C", "G");
    EXPECT_THAT(user.clipboard, testing::EndsWith(present));
    EXPECT_THAT(user.answer("?GoOn"), testing::EndsWith(" EHCV injected fault " + user.clipboard));
  }
  // A failing COMMIT comes after the inserts, so the empty table checked after the loop also shows
  // that rows already inserted are rolled back.
  for (const char* statement : {"FROM CEVP", "INSERT INTO EHCV", "COMMIT"}) {
    const Faults faults(database.location(), statement);
    generate("C", "G");
    EXPECT_THAT(user.answer("?GoOn"), HasSubstr("injected fault")) << statement;
    EXPECT_EQ(user.front(), "");
  }
  EXPECT_THAT(courseAnswers(), IsEmpty());
}

}  // namespace
}  // namespace tq::test
