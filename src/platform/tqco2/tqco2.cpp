#include "platform/tqco2/tqco2.h"

#include "platform/dv55/tables.h"
#include "platform/kvx55/sibling_list.h"

using namespace tq;

void CO2::SLCEMP() {
  SiblingList window({.id = "Co2:SlcEMP", .caption = "Empleados"});
  // Only the document says where to open; the code may be left over from someone else.
  EMP.EMPLEADO.clear();
  window.list("?BROWSE:1", EMP)
      .columns({
          column("Documento de Identidad", EMP.DOCTO_IDENT, "@s20"),
          column("Apellidos", EMP.APELLIDO, "@s40"),
          column("Nombres", EMP.NOMBRE, "@s40"),
          column("Empleado", EMP.EMPLEADO, "@s20"),
          column("Retiro", EMP.RETIRO, "@s1"),
      })
      .tab("Por Documento", EMP.EMPLLAVE7,
          {locator("Documento de Identidad :", EMP.DOCTO_IDENT, "@s20")})
      .tab("Por Apellido", EMP.EMPLLAVE1, {locator("Apellidos :", EMP.APELLIDO, "@s40")})
      .selectable();
  window.run();
}
