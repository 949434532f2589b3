// How a dependant is related to an employee.

#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

// Shared by the list's locator and the form's entry, so that the status line says the same in
// both.
constexpr const char* kCodeStatus = "Parentesco del Dependiente";
constexpr const char* kNameStatus = "Descripción del Parentesco";

}  // namespace

// The locators have no prompt of their own, because the tab titles already name the field being
// searched.
void TQCO4::BRWRFM() {
  ListWindow window({.id = "Tqco4:BrwRFM",
      .caption = "Consulta de Relaciones Familiares - Parentescos",
      .help = "Rbep:BrwRFM"});
  // The chain ends by stepping from the browse to its control, so that the tip lands on the list
  // itself. Further browse settings belong before that step.
  window.list("?BROWSE:1", RFM)
      .columns({
          column("Parentesco", RFM.PARENTESCO, "@s2"),
          column("Descripción", RFM.DESCRIPCION, "@s20"),
      })
      .tab(
          "Por &Parentesco", RFM.RFMLLAVE, {locator("", RFM.PARENTESCO, "@s2").status(kCodeStatus)})
      .tab("Por &Descripción", RFM.RFMLLAVE1,
          {locator("", RFM.DESCRIPCION, "@s20").status(kNameStatus)})
      .selectable()
      .editedBy(FRMRFM, ":3")
      .control.tip("Consultando Relaciones Familiares - Parentescos");
  // Puts the cursor in the code's locator, so the user can type a code at once. It waits for the
  // opening, and the captured window is still alive then because run() is called below.
  window.onOpen([&] { window.focus(window[RFM.PARENTESCO]); });
  window.rightsOrder({"?RFM:PARENTESCO", "?RFM:DESCRIPCION"});
  window.run();
}

void TQCO4::FRMRFM() {
  LightForm form(
      RFM, {.id = "Tqco4:FrmRFM", .caption = "Registro de Parentescos", .help = "Rbep:FrmRFM"});
  form.tab("General", {
                          entry("Parentesco :", RFM.PARENTESCO, "@s2").status(kCodeStatus),
                          entry("Descripción :", RFM.DESCRIPCION, "@s20").status(kNameStatus),
                      });
  form.run();
}
