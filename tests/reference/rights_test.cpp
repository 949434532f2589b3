/*
 * Opens each reference window in turn and compares its identifier, the controls and fields it
 * submits to rights, and its help with a table of expected values. Names are compared as joined
 * strings, so spelling, letter case and order all count. Renaming or reordering a control
 * therefore means changing its entry here.
 */
#include "platform/kvx55/help.h"
#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

using ReferenceWindows = WindowTest;

// Stored rights name windows and controls letter for letter.
TEST_F(ReferenceWindows, OfferTheirControlsAndFieldsToRightsAndHaveHelp) {
  // One window with its expected names. Leaving out the fields means that none may be offered, as
  // with the lists and the two TQCO4 forms.
  struct Case {
    Procedure procedure;
    std::string id;
    std::string controls;
    std::string fields = {};
  };
  // The trailing blank here and the leading one in the form buttons let the pieces join with
  // single blanks, as the comparison needs.
  const std::string listButtons = "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ";
  const std::string formButtons = " ?OK ?Cancel ?Help";
  // Used twice for the teacher form, because its controls are these fields plus the buttons.
  const std::string teacher =
      "?PFE:PROFESOR ?PFE:APELLIDOS ?PFE:NOMBRES ?PFE:E_MAIL ?PFE:DIRECCION ?PFE:TELEFONO";
  // Identifiers differ in the case of their prefix, such as co4:FrmITT beside Co4:FrmAUL. Making
  // them uniform would fail the comparison.
  const Case cases[] = {
      {CO4::BRWPFE, "Co4:BrwPFE", listButtons + "?PFE:PROFESOR ?Close ?Help ?PFE:APELLIDOS"},
      {CO4::FRMPFE, "Co4:FrmPFE", teacher + formButtons, teacher},
      {CO4::BRWITT, "Co4:BrwITT",
          "?Insert:3 ?Change:3 ?Delete:3 ?Select ?ITT:INSTITUCION ?ITT:NOMBRE ?AUL:AULA ?Insert "
          "?Change ?Delete ?Close ?Help"},
      {CO4::FRMITT, "co4:FrmITT",
          "?ITT:INSTITUCION ?ITT:NOMBRE ?CallLookup ?ITT:CIUDAD" + formButtons,
          "?ITT:INSTITUCION ?ITT:NOMBRE ?ITT:CIUDAD"},
      {CO4::FRMAUL, "Co4:FrmAUL", "?AUL:AULA ?AUL:NONMAULA" + formButtons,
          "?AUL:AULA ?AUL:NONMAULA"},
      {TQCO4::SLCAXT, "Tqco4:SlcAXT", "?Select:2 ?AXT:AUXILIO ?Close ?Help"},
      {CO4::BRWEPR, "co4:BrwEPR", listButtons + "?EPR:COMPANIA ?EPR:RAZON ?Close ?Help"},
      {CO4::FRMEPR, "co4:FrmEPR",
          "?EPR:COMPANIA ?EPR:RAZON ?EPR:DPTO ?CallLookup ?EPR:MUNICIPIO" + formButtons,
          "?EPR:COMPANIA ?EPR:RAZON ?EPR:DPTO ?EPR:MUNICIPIO"},
      {TQCO4::BRWEPRX, "Tqco4:BrwEPRX", listButtons + "?EPRX:EMPRESA ?EPRX:RAZON ?Close ?Help"},
      {TQCO4::FRMEPRX, "Tqco4:FrmEPRX",
          "?EPRX:EMPRESA ?EPRX:RAZON ?EPRX:DPTO ?CallLookup ?EPRX:MUNICIPIO ?EPRX:TELEFONO "
          "?EPRX:OTROTELEFONO ?EPRX:EXTENSION" +
              formButtons},
      {CO4::BRWMND, "Co4:BrwMND",
          listButtons + "?MND:MONEDA ?MND:DESCRIPCION ?Close ?Help ?MNDC:FECHA ?Button11 ?Select "
                        "?Insert ?Change ?Delete"},
      {CO4::FRMMND, "Co4:FrmMND", "?MND:MONEDA ?MND:DESCRIPCION" + formButtons,
          "?MND:MONEDA ?MND:DESCRIPCION"},
      {CO4::FRMMNDC, "Co4:FrmMNDC",
          "?MNDC:FECHA ?Button4 ?MNDC:TASA ?MNDC:DESTINO ?CallLookup" + formButtons,
          "?MNDC:FECHA ?MNDC:TASA ?MNDC:DESTINO"},
      {CO4::SLCMND, "Co4:SlcMND", "?Select:2 ?A_MND:MONEDA ?A_MND:DESCRIPCION ?Close ?Help"},
      {CO4::SLCCHQ, "Co4:SlcCHQ",
          "?Select:2 ?CHQ:TIPO_NOM ?CHQ:CLASE_NOM ?CHQ:N_CHEQUE ?Close ?Help"},
      {TQCO4::BRWRFM, "Tqco4:BrwRFM",
          "?RFM:PARENTESCO ?RFM:DESCRIPCION " + listButtons + "?Close ?Help"},
      {TQCO4::FRMRFM, "Tqco4:FrmRFM", "?RFM:PARENTESCO ?RFM:DESCRIPCION" + formButtons},
  };
  for (const Case& each : cases) {
    // Names the window in a failure message, since all cases share the same checks.
    SCOPED_TRACE(each.id);
    // Lists are opened with the insert request as well, so one loop serves both kinds of window.
    user.open(each.procedure, Request::Insert);
    EXPECT_EQ(user.front(), each.id);
    EXPECT_EQ(join(controlsUnderRights(), " "), each.controls);
    EXPECT_EQ(join(fieldsUnderRights(), " "), each.fields);
    EXPECT_TRUE(findHelpTopic(each.id));
    user.key(key::F1);
    // Finding a topic is not enough: F1 must also show something other than the notice that the
    // window has no help.
    EXPECT_NE(user.value("?Topic"), "Esta ventana no tiene ayuda.");
    // Ends the session's open windows so that the next case starts afresh.
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
