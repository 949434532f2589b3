// The institutions where courses are given, and their classrooms.

#include "platform/tqcomun/tqcomun.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

// Sets up the upper list and returns it, because the classrooms need it as their parent. Its
// buttons keep their standard texts and get only new tips.
Browse& listInstitutions(ListWindow& window) {
  Browse& list =
      window.list("?BROWSE:1", ITT)
          .columns({
              column("Institución", ITT.INSTITUCION, "@s5"),
              column("Nombre", ITT.NOMBRE, "@s30"),
              column("Ciudad", ITT.CIUDAD, "@s5"),
          })
          .tab("Por Instituciones", ITT.ITTLLAVE,
              {locator("Institucion :", ITT.INSTITUCION, "@s5").status("Código de la institución")})
          .tab("Por Nombre", ITT.ITTLLAVE1,
              {locator("Nombre:", ITT.NOMBRE, "@s30").status("Nombre de la Institución")})
          .editedBy(CO4::FRMITT, ":3")
          .selectable("?Select", /*alwaysShown=*/true)
          .status("Mirando Instituciones");
  list.insertButton.tip("Insertar nueva Institución");
  list.changeButton.tip("Cambiar Información de Institución");
  list.deleteButton.tip("Borrar Institución y sus Aulas");
  return list;
}

// Hangs the classrooms under the highlighted institution: a row appears when its INSTITUCION
// equals the parent's. Moving the highlight above therefore changes what is listed here.
void listClassrooms(ListWindow& window, Browse& institutions) {
  Browse& list = window.list("?LIST", AUL)
                     .childOf(institutions, {AUL.INSTITUCION})
                     .columns({
                         column("Aula", AUL.AULA, "@s8"),
                         column("Descripción", AUL.NONMAULA, "@s20"),
                     })
                     .tab("Por Aulas", AUL.AULLLAVE1,
                         {locator("Aula :", AUL.AULA, "@s8").status("Código Aula")})
                     .editedBy(CO4::FRMAUL, "")
                     .status("Aulas en las diferentes Instituciones");
  // Two sets of buttons share the window, so these get mnemonics of their own: n, a and o here,
  // and l for the close button in BRWITT. Keep them distinct when changing a text, or one key
  // would stand for two buttons.
  list.insertButton.text("I&nsertar").tip("Insertar nueva aula en la Institución");
  list.changeButton.text("C&ambiar").tip("Cambiar información sobre el Aula de la Institución");
  list.deleteButton.text("B&orrar").tip("Borrar Aula de la Institución");
}

}  // namespace

void CO4::BRWITT() {
  ListWindow window({.id = "Co4:BrwITT", .caption = "Instituciones"});
  // The order is fixed by the data: listClassrooms takes the browse that this call returns.
  Browse& institutions = listInstitutions(window);
  listClassrooms(window, institutions);
  window.closeButton.text("Sa&lir").tip("Salir de está pantalla");
  // The ending ":3" is the one given to editedBy in listInstitutions, so the two must change
  // together. The classroom buttons are not named here, though the classroom locator is.
  window.rightsOrder({"?Insert:3", "?Change:3", "?Delete:3", "?Select", "?ITT:INSTITUCION",
      "?ITT:NOMBRE", "?AUL:AULA"});
  window.run();
}

void CO4::FRMITT() {
  FullForm form(ITT, {.id = "co4:FrmITT", .caption = "Registro de Instituciones"});
  form.tab("General",
      {
          entry("Institucion :", ITT.INSTITUCION, "@s5").status("Código de la institución"),
          entry("Nombre :", ITT.NOMBRE, "@s30").status("Nombre de la Institución"),
          row({lookupButton("?CallLookup"), entry("Ciudad :", ITT.CIUDAD, "@s5").status("CIUDAD")}),
      });
  // The city is found by its code alone, and the lookup fills no other field, unlike the one for
  // companies, which sets a department and a municipality.
  form.lookup(ITT.CIUDAD, "?CallLookup", CIU.CIULLAVE, COMUN::BRWCIU);
  form.run();
}

// The institution is displayed from ITT and cannot be changed here, so the form relies on ITT
// standing on the classroom's institution. It assigns no AUL.INSTITUCION itself: the tie to the
// parent is declared in listClassrooms.
void CO4::FRMAUL() {
  FullForm form(AUL, {.id = "Co4:FrmAUL", .caption = "Registro de Aulas", .mnemonics = true});
  form.tab("Aula",
      {
          row({display("Institución", ITT.INSTITUCION, "@s5"), display(ITT.NOMBRE, "@s30")}),
          entry("Aula :", AUL.AULA, "@s8").status("Código Aula"),
          entry("Descripción :", AUL.NONMAULA, "@s20").status("Número o Nombre del Aula"),
      });
  form.run();
}
