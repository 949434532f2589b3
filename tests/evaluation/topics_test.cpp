#include "support/fixtures.h"

namespace tq::test {
namespace {

constexpr const char* kTopics = "?BROWSE:1";
constexpr const char* kQuestions = "?BROWSE:2";
constexpr const char* kValues = "?BROWSE:3";

class Topics : public WindowTest {
 protected:
  Topics() {
    execute(
        "INSERT INTO CEVO VALUES ('T1', 'Utilidad', 'NORTE', 'J', 'C', 40),"
        " ('T2', 'Profesor', '01', 'G', 'P', 60), ('T3', 'Ánimo', '01', 'E', 'C', 5),"
        " ('T4', 'Horario', '01', 'X', 'P', 0);"
        "INSERT INTO CEVP VALUES ('T1', 'P1', '¿Sirve?'), ('T1', 'P2', '¿Lo usa?'),"
        " ('T2', 'P1', '¿Explica?');"
        "INSERT INTO CEVV VALUES ('T1', 'P1', 'N', 'NO', 0), ('T1', 'P1', 'S', 'SÍ', 1.5),"
        " ('T1', 'P2', 'A', 'A DIARIO', 5), ('T2', 'P1', 'B', 'BIEN', 4)");
  }

  static Lines storedValues() {
    return query("SELECT ORDINAL, PREGUNTA, COD_VALOR FROM CEVV ORDER BY 1, 2, 3");
  }
};

TEST_F(Topics, QuestionsFollowTheTopicAndValuesTheQuestion) {
  user.open(TQCO4::BRWCEVO);
  EXPECT_EQ(user.rows(kTopics),
      (Lines{"T1|Utilidad|J|Jefe Inmediato|C|40.00|NO", "T2|Profesor|G|Gestion Humana|P|60.00|01",
          "T3|Ánimo|E|Empleado|C|5.00|01", "T4|Horario|X||P|0.00|01"}));
  EXPECT_EQ(user.rows(kQuestions), (Lines{"P1|¿Sirve?|T1", "P2|¿Lo usa?|T1"}));
  EXPECT_EQ(user.rows(kValues), (Lines{"N|NO|0.000", "S|SÍ|1.500"}));

  // Another topic whose first question has the same code.
  user.key(key::Down);
  EXPECT_EQ(user.column(kValues), Lines{"B"});
  user.enter("?CEVO:ORDINAL", "T");
  user.focus(kQuestions);
  user.typeOnList("p2");
  EXPECT_EQ(user.column(kValues), Lines{"A"});

  user.choose("?CURRENTTAB", "Por Descripcion");
  EXPECT_EQ(user.column(kTopics), (Lines{"T3", "T4", "T2", "T1"}));
  EXPECT_EQ(user.highlighted(kQuestions), "P2");
  user.enter("?CEVO:DESCRIPCION", "ani");
  EXPECT_EQ(user.highlighted(kTopics), "T3");
  EXPECT_THAT(user.rows(kQuestions), IsEmpty());
  EXPECT_THAT(user.rows(kValues), IsEmpty());
  EXPECT_FALSE(user.canUse("?Insert:3"));
}

TEST_F(Topics, NewRowsGetTheirDefaultsAndTheHighlightedParents) {
  user.open(TQCO4::BRWCEVO);
  user.press("?Insert");
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?CEVO:ORDINAL");
  user.type("?CEVO:ORDINAL", "T5");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM CEVO WHERE ORDINAL = 'T5'"), Lines{"T5||01|E|P|100"});

  const std::string longText = std::string(255, 'a') + "\n" + std::string(764, 'b');
  user.press("?Insert:2");
  EXPECT_EQ(user.value("?CEVO:ORDINAL"), "T5");
  user.type("?CEVP:PREGUNTA", "Q");
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?CEVP:DESCRIPCION");
  user.type("?CEVP:DESCRIPCION", longText);
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM CEVP WHERE PREGUNTA = 'Q'"), Lines{"T5|Q|" + longText});

  user.press("?Insert:3");
  EXPECT_EQ(user.value("?CEVP:DESCRIPCION"), std::string(255, 'a'));
  user.enter("?CEVV:COD_VALOR", "a");
  user.enter("?CEVV:CEVVVALOR", "2,125");
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?CEVV:DESCRIPCION");
  user.type("?CEVV:DESCRIPCION", "año y día");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM CEVV WHERE ORDINAL = 'T5'"), Lines{"T5|Q|a|AÑO Y DÍA|2.125"});
  EXPECT_EQ(user.column(kValues), Lines{"a"});
  EXPECT_THAT(auditTrail(), IsEmpty());
}

TEST_F(Topics, ARenameOrADeleteReachesAllThreeLevelsUnlessThereAreAnswers) {
  execute("INSERT INTO EHCV (CURSO, ORDINAL, PREGUNTA) VALUES ('CURSO', 'T1', 'P1')");
  user.open(TQCO4::BRWCEVO);
  user.press("?Change");
  user.enter("?CEVO:ORDINAL", "T9");
  user.choose("?CEVO:TPEVALUADOR", "Gestion Humana");
  user.press("?OK");
  EXPECT_EQ(query("SELECT * FROM CEVO WHERE ORDINAL = 'T9'"), Lines{"T9|Utilidad|NORTE|G|C|40"});
  user.press("?Change:2");
  user.enter("?CEVP:PREGUNTA", "P3");
  user.press("?OK");
  EXPECT_EQ(user.column(kValues), (Lines{"N", "S"}));
  EXPECT_EQ(storedValues(), (Lines{"T2|P1|B", "T9|P2|A", "T9|P3|N", "T9|P3|S"}));
  EXPECT_EQ(query("SELECT ORDINAL, PREGUNTA FROM EHCV"), Lines{"T9|P3"});

  for (const char* button : {"?Delete:2", "?Delete"}) {
    user.press(button);
    user.answer("?Yes");
    EXPECT_THAT(user.answer(), HasSubstr("está en uso")) << button;
  }
  execute("DELETE FROM EHCV");
  user.press("?Delete:2");
  user.answer("?Yes");
  EXPECT_EQ(user.column(kValues), Lines{"A"});
  user.press("?Delete");
  user.answer("?Yes");
  EXPECT_EQ(storedValues(), Lines{"T2|P1|B"});
  EXPECT_THAT(user.rows(kValues), IsEmpty());
}

TEST_F(Topics, TheSelectionListsKeepToTheirKindOnBothTabs) {
  struct Case {
    Procedure list;
    Lines byCode;
    Lines byDescription;
  };
  for (const Case& each : {Case{TQCO4::SLCCEVOC, {"T1", "T3"}, {"T3", "T1"}},
           Case{TQCO4::SLCCEVOP, {"T2", "T4"}, {"T4", "T2"}}}) {
    user.open(each.list);
    EXPECT_FALSE(user.sees("?Select:2"));
    EXPECT_EQ(user.column(kTopics), each.byCode);
    for (const int code : {key::Insert, key::Delete, key::Enter}) user.key(code);
    user.choose("?CURRENTTAB", "Por Descripcion");
    EXPECT_EQ(user.column(kTopics), each.byDescription);
    user.press("?Close");
    EXPECT_EQ(user.response(), Response::Cancelled);
  }
}

TEST_F(Topics, SelectingLeavesTheThreeHighlightedRowsCurrent) {
  user.open(TQCO4::SLCCEVOC, Request::Select);
  user.click(kQuestions, "P2");
  user.press("?Select:2");
  EXPECT_EQ(user.response(), Response::Completed);
  EXPECT_EQ(user.buffer("CEVO:CDGCIA"), "NORTE");
  EXPECT_EQ(user.buffer("CEVP:PREGUNTA"), "P2");
  EXPECT_EQ(user.buffer("CEVV:DESCRIPCION"), "A DIARIO");
}

}  // namespace
}  // namespace tq::test
