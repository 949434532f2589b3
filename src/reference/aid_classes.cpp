// The kinds of aid that an enrolment can carry. Payroll keeps them; here they are only chosen.

#include "platform/dv55/globals.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/list.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

// Decides for each row whether the list keeps it. The concept travels in the global SELFSV and not
// in the arguments, so it must be set before the call. The assignment replaces the whole record,
// which leaves nothing in it from the row before.
bool payrollOffersConcept() {
  KVX::SELFSV = {.CONCEPTO = AXT.CONCEPTO.text()};
  return O_VERSELFSV(0, 0);
}

}  // namespace

void TQCO4::SLCAXT() {
  // The columns show this variable and onRow refills it, so it must live until run() returns. A
  // row with a concept sets it to empty text, or it would keep the remark of an earlier row.
  Text remark("loc:tipo", 20);
  ListWindow window({.id = "Tqco4:SlcAXT", .caption = "Clases de Auxilios", .help = "Rbax:BrwAXT"});
  window.list("?BROWSE:1", AXT)
      .keepIf(payrollOffersConcept)
      .onRow([&] { remark = AXT.CONCEPTO.blank() ? "No Afecta Nomina" : ""; })
      .columns({
          column("Clase", AXT.AUXILIO, "@s2"),
          column("Descripción", AXT.DESCRIPCION, "@s30"),
          column("Condicionador Periodo", AXT.COND_PER, "@n2"),
          column("Concepto", AXT.CONCEPTO, "@s4").under("Concepto"),
          column("", remark, "@s20").under("Concepto"),
          column("Maneja Valor por Defecto", AXT.IND_VALOR, "@s1"),
          column("Valor", AXT.VALOR, "@n21.2"),
      })
      .tab("Por Clase de Auxilio", AXT.AXTLLAVE,
          {entry("Clase de Auxilio :", AXT.AUXILIO, "@s2").status("Tipo de Auxilio").readOnly()})
      .selectable()
      .status("Browsing Records");
  window.run();
}
