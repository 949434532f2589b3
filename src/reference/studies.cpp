// The table of studies that a person can have done.

#include "platform/classes/query.h"
#include "platform/dv55/globals.h"
#include "platform/runtime/text.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "skeleton/system_variable.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

/// Where the system keeps a table of study types, the user types the code of one, and the
/// description takes its text. Elsewhere the description is free.
void offerStudyTypes(FullForm& form) {
  // Only the answer "S" turns the lookup on; any other leaves the description as free text.
  const bool hasTypes = sameWord(
      systemVariable("TET:MnjtipoEstudio", "Indicador si maneja Tabla de Tipo de Estudios", ""),
      "S");
  // The global is set on every opening, even where no table of types is kept.
  GLO::INDICEMTD = systemVariable(
      "TET:tipodeEstudio", "Indice de Tabla de Tipo de Estudios", "TET:tipodeEstudio");
  // The button is part of the form in either case, so it is hidden where it would have nothing to
  // offer.
  form["?CallLookup"].show(hasTypes);
  if (!hasTypes) return;

  // The index is copied now. If another window changes the global while this form is open, the
  // lookup still uses the table it started with.
  form.lookupInCodeTable(TET.DESCRIPCION, "?CallLookup", [index = GLO::INDICEMTD] { return index; })
      .then([](Lookup::Outcome outcome) {
        // A blank code leaves the description as it was; every other outcome overwrites it with
        // the text of the current MTD record.
        if (outcome != Lookup::Outcome::Blank) TET.DESCRIPCION = MTD.DESCRIPCION;
      });
}

}  // namespace

// Joins a list with a query tool. The tool is built on the bare list, and its button and banner
// are then placed in the window.
void CO4::BRWTET() {
  ListWindow window({.id = "co4:BrwTET", .caption = "Estudios"});
  Browse& studies = window.list("?BROWSE:1", TET);
  // It must live until run() returns, since the window holds its button and banner.
  QueryListClass query(window, studies, settingsManager(), "TET", errorManager());
  studies
      .columns({
          column("Estudio", TET.ESTUDIO, "@s12"),
          column("Descripcion", TET.DESCRIPCION, "@s100"),
          column("Titulo", TET.TITULO, "@s100"),
      })
      .tab("Por Estudio", TET.TETLLAVE,
          {locator("Estudio :", TET.ESTUDIO, "@s12").status("Tipo Estudios Realizados")})
      .tab("Por &Descripción", TET.TETLLAVE1, {locator("Descripcion :", TET.DESCRIPCION, "@s30")})
      .selectable()
      .editedBy(FRMTET, ":3")
      .tool(query.queryButton)
      .status("Consultando ");
  window.heading({query.banner()});
  window.rightsOrder({"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?TET:ESTUDIO",
      "?TET:DESCRIPCION", "?Close", "?Help"});
  window.run();
}

// Declares the lookup button with the fields but leaves its behaviour to the opening.
void CO4::FRMTET() {
  FullForm form(TET, {.id = "co4:FrmTET", .caption = "Registro de Tabla de Estudios"});
  form.tab("General",
      {
          entry("Estudio :", TET.ESTUDIO, "@s12").status("Tipo Estudios Realizados"),
          row({entry("Descripcion :", TET.DESCRIPCION, "@s100"), lookupButton("?CallLookup")}),
          entry("Titulo :", TET.TITULO, "@s100").status("Título Obtenido"),
      });
  // The settings are read at each opening, not while the form is being built. offerStudyTypes
  // finds the button by name, so the tab that holds it must be declared first.
  form.onOpen([&] { offerStudyTypes(form); });
  form.run();
}
