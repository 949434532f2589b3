// The line that tells whose record a window shows.
#pragma once

#include "platform/classes/control.h"
#include "platform/dv55/tables.h"

namespace tq {

inline Control employeeHeading(Picture code) {
  return row({display("Empleado :", EMP.EMPLEADO, std::move(code)), display(EMP.APELLIDO, "@s25"),
      display(EMP.NOMBRE, "@s25")});
}

inline Control applicantHeading() {
  return row({display("Solicitante :", SOL.DOCTO_IDENT, "@s20"), display(SOL.APELLIDO, "@s25"),
      display(SOL.NOMBRE, "@s25")});
}

}  // namespace tq
