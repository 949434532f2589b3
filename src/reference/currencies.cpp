// Currencies and their exchange rates.

#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

/// A field is presented alike as an `entry` and as a `locator`.
Control codeControl(auto kind, MndTable& currency) {
  // The kind is a function, called here to make the control: the lists pass locator and the form
  // passes entry. The table is a parameter too, because the enquiry works on A_MND and not on MND.
  return kind("Moneda :", currency.MONEDA, "@s3").status("Moneda").tip("Código de la Moneda");
}

Control nameControl(auto kind, MndTable& currency) {
  return kind("Descripción :", currency.DESCRIPCION, "@s20").tip("Descripción de la Moneda");
}

// The caller names the button and must give the same name to calendar(): "?Button11" in the list
// of rates, "?Button4" in the form.
Control dateRow(auto kind, const std::string& buttonName) {
  return row({kind("Fecha :", MNDC.FECHA, "@d6.").tip("Fecha"), button(buttonName, "C")});
}

/// Its buttons have no mnemonics: those are left to the list of rates.
Browse& listCurrencies(ListWindow& window, MndTable& currency) {
  // The browse is returned by reference so that the caller can go on with it, as BRWMND does to
  // attach its form and the rates. The enquiry adds nothing and so stays without editing.
  Browse& list = window.list("?BROWSE:1", currency)
                     .columns({
                         column("Moneda", currency.MONEDA, "@s3"),
                         column("Descripción", currency.DESCRIPCION, "@s20"),
                     })
                     .tab("Por Moneda", currency.MNDLLAVE, {codeControl(locator, currency)})
                     .tab("Por Descripción", currency.MNDLLAVE1, {nameControl(locator, currency)})
                     .selectable()
                     .status("Browsing Records");
  list.selectButton.text("Seleccionar");
  list.insertButton.text("Insertar");
  list.changeButton.text("Cambiar");
  list.deleteButton.text("Borrar");
  return list;
}

}  // namespace

void CO4::BRWMND() {
  ListWindow window({.id = "Co4:BrwMND", .caption = "Monedas"});
  // The list of currencies must exist before the rates, which take it as their parent.
  Browse& currencies = listCurrencies(window, MND).editedBy(FRMMND, ":3");
  // A rate is listed under the currency it converts from. With USD highlighted, the rows are those
  // whose ORIGEN is USD, whatever their DESTINO.
  window.list("?LIST", MNDC)
      .childOf(currencies, {MNDC.ORIGEN})
      .columns({
          column("Fecha", MNDC.FECHA, "@d6.").rightAligned(),
          column("Tasa", MNDC.TASA, "@n10.2"),
          column("Moneda Destino", MNDC.DESTINO, "@s3"),
      })
      .tab("Tasas de Cambio", MNDC.MNDCLLAVE1, {dateRow(locator, "?Button11")})
      .selectable("?Select", /*alwaysShown=*/true)
      .editedBy(FRMMNDC, "")
      .status("Browsing Records");
  window.calendar(MNDC.FECHA, "?Button11");
  window.rightsOrder({"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?MND:MONEDA",
      "?MND:DESCRIPCION", "?Close", "?Help", "?MNDC:FECHA", "?Button11"});
  window.run();
}

// Lists through the second view, A_MND, so browsing here leaves the current MND record alone. The
// rate form depends on that when it opens this window to choose a destination.
void CO4::SLCMND() {
  ListWindow window({.id = "Co4:SlcMND", .caption = "Monedas"});
  listCurrencies(window, A_MND);
  window.run();
}

void CO4::FRMMND() {
  FullForm form(MND, {.id = "Co4:FrmMND", .caption = "Registro de Monedas"});
  form.tab("General", {codeControl(entry, MND), nameControl(entry, MND)});
  form.run();
}

void CO4::FRMMNDC() {
  FullForm form(MNDC, {.id = "Co4:FrmMNDC", .caption = "Registro de la Tasa de Interes"});
  // The origin's code comes from the rate but its name from MND, so the two agree only while MND
  // stands on the origin currency.
  form.tab("General", {
                          row({display(MNDC.ORIGEN, "@s3"), display(MND.DESCRIPCION, "@s20")}),
                          dateRow(entry, "?Button4"),
                          entry("Tasa :", MNDC.TASA, "@n10.2").status("Tasa").tip("Tasa de Cambio"),
                          row({entry("Moneda Destino :", MNDC.DESTINO, "@s3").tip("Moneda Destino"),
                              lookupButton("?CallLookup")}),
                      });
  // A new rate starts from the current MND record, the currency highlighted in the list above. The
  // origin is only displayed, so the user cannot correct it in the form.
  form.onInsert([] { MNDC.ORIGEN = MND.MONEDA; });
  form.calendar(MNDC.FECHA, "?Button4");
  // Through the second view, so that MND keeps the origin, whose name the form shows.
  form.lookup(MNDC.DESTINO, "?CallLookup", A_MND.MNDLLAVE, SLCMND);
  form.run();
}
