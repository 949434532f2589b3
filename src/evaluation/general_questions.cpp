// Evaluation questions that belong to no topic.

#include "platform/dv55/globals.h"
#include "platform/runtime/text.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/catalogue.h"
#include "tqco4/evaluation.h"

using namespace tq;

namespace {

// Lists the general evaluation questions and edits them one at a time. BRWHEVQ shows the HEVQ
// records by code or by description and names FRMHEVQ as its form; both work on the same global
// HEVQ record. In the form, accepting the question text fills in the description.
void describeByOpeningWords() {
  HEVQ.DESCRIPCION = clip(cut(HEVQ.PREGUNTA, HEVQ.DESCRIPCION.width()));
}

}  // namespace

void TQCO4::BRWHEVQ() {
  ListWindow window({.id = "Tqco4:BrwHEVQ",
      .caption = "Preguntas Generales de Evaluacion",
      .help = "co4:BrwEPR"});
  // Each tab pairs a key of HEVQ with a locator on the field it searches by.
  window.list("?BROWSE:1", HEVQ)
      .columns({
          column("Competencia", HEVQ.HABILIDAD, "@s4"),
          column("Codigo", HEVQ.CODPREGUNTA, "@s20"),
          column("Descripción", HEVQ.DESCRIPCION, "@s60"),
          column("Pregunta", HEVQ.PREGUNTA, "@s255"),
          column("Factor", HEVQ.FACTOR, "@n6.2"),
          column("Estado", HEVQ.ESTADO, "@s1"),
      })
      .tab("Por Codigo", HEVQ.HEVQLLAVE, {locator("Codigo :", HEVQ.CODPREGUNTA, "@s20")})
      .tab("Por Descripcion", HEVQ.HEVQLLAVE1, {locator("Descripción:", HEVQ.DESCRIPCION, "@s60")})
      .selectable()
      .editedBy(FRMHEVQ, ":3")
      .status("Consultando ");
  window.run();
}

void TQCO4::FRMHEVQ() {
  LightForm form(HEVQ, {.id = "Tqco4:FrmHEVQ",
                           .caption = "Registro de Preguntas de Evaluacion ",
                           .help = "co4:FrmHAB",
                           .historyKey = key::Ctrl + key::Grave});
  // The description is required but read-only, so its value comes from accepting the question, not
  // from typing.
  form.tab("General",
      {
          entry("Codigo :", HEVQ.CODPREGUNTA, "@s20").tip("Pregunta"),
          row({entry("Habilidad a Evaluar :", HEVQ.HABILIDAD, "@s4").tip("Habilidad a Evaluar"),
              lookupButton("?CallLookup")}),
          textBox("Pregunta :", HEVQ.PREGUNTA)
              .tip("Observaciones")
              .onAccept(describeByOpeningWords),
          entry("Descripción:", HEVQ.DESCRIPCION, "@s60").readOnly().required(),
          entry("Factor :", HEVQ.FACTOR, "@n6.2").required().tip("Ponderador"),
      });
  // The button name must match the one given to lookupButton above.
  form.lookup(HEVQ.HABILIDAD, "?CallLookup", HAB.HABLLAVE, CO4::BRWHAB);
  // Stamps date and user on insertion only; a later change leaves them as they are.
  form.onInsert([] {
    HEVQ.FECHACREA = today();
    HEVQ.USUARIOCREA = GLO::USUARIO;
  });
  form.run();
}
