// The people who give the courses.

#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/reference.h"

using namespace tq;

// Lists the teachers in PFE and edits them through a form. The list offers two tabs, by code and
// by surname, each with its own key and locator, and hands its edits to FRMPFE. Both procedures
// work on the same PFE table, so they share its current record and field buffers.
void CO4::BRWPFE() {
  ListWindow window({.id = "Co4:BrwPFE", .caption = "Profesores"});
  Browse& teachers =
      window.list("?BROWSE:1", PFE)
          .columns({
              column("Profesor", PFE.PROFESOR, "@s12"),
              column("Apellidos", PFE.APELLIDOS, "@s30"),
              column("Nombres", PFE.NOMBRES, "@s30"),
              column("E-mail", PFE.E_MAIL, "@s40"),
              column("Direccion", PFE.DIRECCION, "@s60"),
              column("Telefono", PFE.TELEFONO, "@s20"),
          })
          .tab("Por Profesor", PFE.PFELLAVE,
              {locator("Profesor :", PFE.PROFESOR, "@s12").status("Código del Profesor")})
          .tab("Por Apellido", PFE.PFELLAVE1,
              {locator("Apellidos :", PFE.APELLIDOS, "@s30").status("Apellido del Profesor")})
          .selectable()
          .editedBy(FRMPFE, ":3")
          .status("Mirando Profesores");
  teachers.selectButton.tip("Seleccionar profesor marcado");
  teachers.insertButton.tip("Agregar profesor nuevo");
  teachers.changeButton.tip("Cambiar información del profesor");
  teachers.deleteButton.tip("Borrar Profesor");
  window.closeButton.text("S&alir").tip("Salir de está pantalla");
  // Rights go through these controls first, in this order, instead of in window order. Set before
  // run(), because the rights are applied while the window runs.
  window.rightsOrder(
      {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?PFE:PROFESOR", "?Close", "?Help"});
  window.run();
}

void CO4::FRMPFE() {
  // As a FullForm, it puts the entries under field rights and logs the record before and after a
  // change. A save that alters nothing leaves no log.
  FullForm form(PFE, {.id = "Co4:FrmPFE", .caption = "Registro de Profesores", .mnemonics = true});
  form.tab(
      "Profesor", {
                      entry("Profesor :", PFE.PROFESOR, "@s12").status("Código del Profesor"),
                      entry("Apellidos :", PFE.APELLIDOS, "@s30").status("Apellidos del Profesor"),
                      entry("Nombres :", PFE.NOMBRES, "@s30").status("Nombres del Profesor"),
                      entry("E-mail :", PFE.E_MAIL, "@s40").status("E-mail"),
                      entry("Direccion :", PFE.DIRECCION, "@s60").status("Direccion"),
                      entry("Telefono :", PFE.TELEFONO, "@s20").status("Telefono"),
                  });
  form.run();
}
