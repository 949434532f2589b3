#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

using EvaluationRights = WindowTest;

TEST_F(EvaluationRights, EachWindowOffersItsControlsInOrderAndNoFields) {
  struct Case {
    Procedure window;
    const char* id;
    std::string controls;
  };
  const std::string topicList = "?Select:2 ?CEVO:ORDINAL ?CEVO:DESCRIPCION ?Close ?Help";
  const std::string actions = "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ";
  const std::string groupingList = actions + "?IDD:IND_DESCR ?Close ?Help";
  const std::string selectionList = "?IDD:IND_DESCR ?Select:2 ?Insert:4 ?Change:4 ?Delete:4 ?Close";
  const std::string footer = " ?OK ?Cancel ?Help";
  const std::vector<Case> cases{
      {TQCO4::BRWCEVO, "Tqco4:BrwCEVO",
          topicList +
              " ?Insert:2 ?Change:2 ?Delete:2 ?Insert:3 ?Change:3 ?Delete:3 ?Insert ?Change "
              "?Delete"},
      {TQCO4::SLCCEVOC, "Tqco4:SlcCEVOc", topicList},
      {TQCO4::SLCCEVOP, "Tqco4:SlcCEVOp", topicList},
      {TQCO4::FRMCEVO, "Tqco4:FrmCEVO",
          "?CEVO:ORDINAL ?CEVO:DESCRIPCION ?CEVO:PONDERADOR" + footer},
      {TQCO4::FRMCEVP, "Tqco4:FrmCEVP", "?CEVP:PREGUNTA" + footer},
      {TQCO4::FRMCEVV, "Tqco4:FrmCEVV",
          "?CEVV:COD_VALOR ?CEVV:DESCRIPCION ?CEVV:CEVVVALOR" + footer},
      {TQCO4::BRWIDD_E, "Tqco4:BrwIDD_e", groupingList},
      {TQCO4::BRWIDD_P, "Tqco4:BrwIDD_p", groupingList},
      {[] { TQCO4::BRWIDD_S(); }, "Tqco4:BrwIDD_S", selectionList},
      {TQCO4::BRWIDD_R, "Tqco4:BrwIDD_R", selectionList},
      {TQCO4::FRMIDD_E, "Tqco4:FrmIDD_e", "?IDD:IND_DESCR ?IDD:DESCRIPCION" + footer},
      {TQCO4::FRMIDD_P, "Tqco4:FrmIDD_p", "?IDD:IND_DESCR ?IDD:DESCRIPCION" + footer},
      {TQCO4::FRMIDD_S, "Tqco4:frmIDD_S", "?IDD:IND_DESCR ?OK ?Cancel"},
      {TQCO4::FRMIDD_R, "Tqco4:frmIDD_R", "?IDD:IND_DESCR ?OK ?Cancel"},
      {TQCO4::BRWHEVQ, "Tqco4:BrwHEVQ",
          actions + "?HEVQ:CODPREGUNTA ?HEVQ:DESCRIPCION ?Close ?Help"},
      {TQCO4::FRMHEVQ, "Tqco4:FrmHEVQ",
          "?HEVQ:CODPREGUNTA ?HEVQ:HABILIDAD ?CallLookup ?HEVQ:DESCRIPCION ?HEVQ:FACTOR" + footer},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    user.open(each.window, Request::Insert);
    EXPECT_EQ(user.front(), each.id);
    EXPECT_EQ(join(controlsUnderRights(), " "), each.controls);
    EXPECT_THAT(fieldsUnderRights(), IsEmpty());
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
