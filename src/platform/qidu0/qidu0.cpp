/*
 * Lets the user pick a value of the descriptor in GLO::INDICE, which must be set before either
 * call, as must GLO::CIAUSR for the list limited by company.
 */
#include "platform/qidu0/qidu0.h"

#include "platform/dv55/globals.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/sibling_list.h"

using namespace tq;

namespace {

// A template, so that one setup serves any table with DESCRIPTOR, VALOR, NOMBRE and uniqueKey().
template <class Values>
Browse& valueList(BrowseWindow& window, Values& table) {
  return window.list("?BROWSE:1", table)
      .limitTo(table.DESCRIPTOR, GLO::INDICE)
      .columns({column("Valor", table.VALOR, "@s20"), column("Nombre", table.NOMBRE, "@s60")})
      .tab("Por Valor", table.uniqueKey(), {locator("Valor :", table.VALOR, "@s20")})
      .selectable();
}

}  // namespace

void QIDU0::SLCDTS() {
  SiblingList window({.id = "Qidu0:SlcDTS", .caption = "Valores del Descriptor"});
  valueList(window, DTS);
  window.run();
}

void QIDU0::SLCDTX() {
  SiblingList window({.id = "Qidu0:SlcDTX", .caption = "Valores del Descriptor en la Compañía"});
  valueList(window, DTX).limitTo(DTX.COMPANIA, GLO::CIAUSR);
  window.run();
}
