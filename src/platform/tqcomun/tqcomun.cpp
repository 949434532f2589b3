/*
 * Lets the user pick a city or a general code in a SiblingList window. Both procedures describe
 * their list first and then run it, and they work on shared global records: the caller finds the
 * outcome there, as neither returns a value.
 */
#include "platform/tqcomun/tqcomun.h"

#include "platform/dv55/globals.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/sibling_list.h"

using namespace tq;

void COMUN::BRWCIU() {
  SiblingList window({.id = "Comun:BrwCIU", .caption = "Ciudades"});
  window.list("?BROWSE:1", CIU)
      .lookUp(DEP.DEPLLAVE, {CIU.DEPARTAMENTO})
      .columns({
          column("Ciudad", CIU.CIUDAD, "@s5"),
          column("Nombre", CIU.NOMBRE, "@s60"),
          column("Código", CIU.DEPARTAMENTO, "@s2").under("Departamento"),
          column("Nombre", DEP.NOMBRE, "@s60").under("Departamento"),
      })
      .tab("Por Ciudad", CIU.CIULLAVE, {locator("Ciudad :", CIU.CIUDAD, "@s5")})
      .tab("Por Nombre", CIU.CIULLAVE1, {locator("Nombre :", CIU.NOMBRE, "@s40")})
      .selectable();
  // The caller gets the city's department code even if that department has no row.
  if (window.run() == Response::Completed) DEP.DEPARTAMENTO = CIU.DEPARTAMENTO;
}

void COMUN::BRWMTD() {
  SiblingList window({.id = "Comun:BrwMTD", .caption = "Tabla General"});
  // INDICE is set before the heading and the list are described, because limitTo is given its
  // value at that moment. GLO::INDICEMTD must therefore be filled in before the call.
  MTD.INDICE = GLO::INDICEMTD;
  window.heading({display("Tabla :", MTD.INDICE, "@s20")});
  window.list("?BROWSE:1", MTD)
      .limitTo(MTD.INDICE, MTD.INDICE.value())
      .columns(
          {column("Código", MTD.CODIGO, "@s20"), column("Descripción", MTD.DESCRIPCION, "@s100")})
      .tab("Por Código", MTD.MTDLLAVE, {locator("Código :", MTD.CODIGO, "@s20")})
      .selectable();
  window.run();
}
