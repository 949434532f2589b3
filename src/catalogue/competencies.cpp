// Competency types and competencies.

#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/catalogue.h"

using namespace tq;

// Declares the list and form windows of two tables, HABT and HAB, where a HAB row names its HABT
// row through TIPOCOMP. Each procedure builds a window object, describes its columns, tabs and
// fields, and ends with run(), so everything has to be declared before that call. The lists name
// their form in editedBy, and the HAB form opens the HABT list from its lookup button, so control
// can pass from BRWHAB to FRMHAB and on to BRWHABT. The windows share the tables' record buffers,
// to which columns and entries are bound.
void TQCO4::BRWHABT() {
  ListWindow window(
      {.id = "Tqco4:BrwHABT", .caption = "Tipos de Competencias", .help = "co4:BrwEPR"});
  window.list("?BROWSE:1", HABT)
      .columns({
          column("Tipo", HABT.TIPOCOMP, "@s20"),
          column("Descripcion", HABT.DESCRIPCION, "@s100"),
          column("Ponderador", HABT.PONDERADOR, "@n10.2").leftAligned(),
      })
      .tab("Por Tipo", HABT.HABTLLAVE, {locator("Tipo :", HABT.TIPOCOMP, "@s20").tip("Tipo")})
      .selectable()
      .editedBy(FRMHABT, ":3")
      .status("Consultando ");
  window.run();
}

void TQCO4::FRMHABT() {
  LightForm form(HABT, {.id = "Tqco4:FrmHABT",
                           .caption = "Registro de Tipos de Competencias",
                           .help = "co4:FrmHAB",
                           .historyKey = key::Ctrl + key::Grave});
  form.tab("General",
      {
          entry("Tipo :", HABT.TIPOCOMP, "@s20").tip("Tipo"),
          entry("Descripcion :", HABT.DESCRIPCION, "@s100").tip("Descripción de la habilidad"),
          entry("Ponderador :", HABT.PONDERADOR, "@n10.2").tip("Clase :"),
      });
  form.run();
}

void CO4::BRWHAB() {
  ListWindow window({.id = "co4:BrwHAB", .caption = "Competencias Generales"});
  // HABT is read through the row's TIPOCOMP because two columns are headed Descripcion: the first
  // is the competency's own, the second that of its type.
  window.list("?BROWSE:1", HAB)
      .lookUp(HABT.HABTLLAVE, {HAB.TIPOCOMP})
      .columns({
          column("Competencia", HAB.HABILIDAD, "@s4"),
          column("Descripcion", HAB.DESCRIPCION, "@s100"),
          column("Tipo", HAB.TIPOCOMP, "@s20"),
          column("Descripcion", HABT.DESCRIPCION, "@s100"),
      })
      .tab("Por Competencia", HAB.HABLLAVE,
          {locator("Competencia :", HAB.HABILIDAD, "@s4").tip("Código de la habilidad")})
      .tab("Por Descripción", HAB.HABLLAVE2,
          {locator("Descripcion :", HAB.DESCRIPCION, "@s100").tip("Descripción de la habilidad")})
      .headerSort()
      .selectable()
      .editedBy(FRMHAB, ":3")
      .status("Browsing Records");
  window.run();
}

void CO4::FRMHAB() {
  FullForm form(HAB, {.id = "co4:FrmHAB",
                         .caption = "Registro de Competencias",
                         .historyKey = key::Ctrl + key::Grave});
  form.tab("General",
      {
          entry("Competencia :", HAB.HABILIDAD, "@s4").tip("Código de la habilidad"),
          entry("Descripcion :", HAB.DESCRIPCION, "@s100").tip("Descripción de la habilidad"),
          row({entry("Tipo :", HAB.TIPOCOMP, "@s20").tip("Tipo"), lookupButton("?CallLookup"),
              display(HABT.DESCRIPCION, "@s100")}),
      });
  // The button name has to match the one given to lookupButton in the tab. BRWHABT can serve as
  // the chooser because its list is selectable.
  form.lookup(HAB.TIPOCOMP, "?CallLookup", HABT.HABTLLAVE, TQCO4::BRWHABT);
  form.run();
}
