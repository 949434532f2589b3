// A programme's resources: its own copy of its course's, which the user may adjust.

#include "programming/resource_copies.h"
#include "skeleton/form.h"
#include "skeleton/programme_rows.h"
#include "skeleton/set_work.h"
#include "tqco4/programming.h"

using namespace tq;

namespace {

// Only the rows that the user has ticked as typed by hand survive a regeneration.
constexpr const char* kTypedByHand = "1";
constexpr const char* kGenerated = " ";

}  // namespace

void tq::copyMissingResources() {
  CURR.passThrough(
      selectWhere(CURR, " CURR.CURSO = " + FNSQLFMT(PCR.CURSO)) + " ORDER BY CURR.RECURSO");
  while (CURR.next()) {
    if (PCRR.PCRRLLAVE.read(PCR.CURSO, PCR.CNSPCR, CURR.RECURSO)) continue;
    PCRR.CURSO = CUR.CURSO;
    PCRR.CNSPCR = PCR.CNSPCR;
    PCRR.RECURSO = CURR.RECURSO;
    PCRR.DESCRIPCION = CURR.DESCRIPCION;
    PCRR.CANTIDAD = CURR.CANTIDAD;
    PCRR.INDMANUAL = kGenerated;
    PCRR.add();
  }
}

GeneratedRows tq::courseResourceCopies() {
  return {.table = PCRR,
      .condition = " PCRR.INDMANUAL <> " + FNSQLFMT(kTypedByHand) + " AND " + ofProgramme(PCRR),
      .question = "Existe Recursos para esta Programacion - Regenera ?",
      .caption = "Generacion de Recursos",
      .declined = "Recursos para esta Programacion a Cursos NO Regenerados",
      // The copies take their course from CUR, as the timetable's classes do.
      .owner = &PCR.PCRLLAVE,
      .ownerKey = {CUR.CURSO.value(), PCR.CNSPCR.value()}};
}

void O_CREAPCRR() {
  if (courseIsTheProgrammes()) courseResourceCopies().regenerate(copyMissingResources);
}

void TQCO4::FRMPCRR() {
  LightForm form(PCRR, {.id = "Tqco4:FrmPCRR",
                           .caption = "Registro de Recursos",
                           .help = "Co4:FrmPFE",
                           .mnemonics = true});
  form.tab("Recurso",
      {
          display("Programacion :", PCRR.CNSPCR, "@s20"),
          display("Curso :", PCRR.CURSO, "@s20"),
          entry("Recurso :", PCRR.RECURSO, "@s20").tip("Recurso"),
          entry("Descripcion :", PCRR.DESCRIPCION, "@s100").tip("Descripcion"),
          entry("Cantidad :", PCRR.CANTIDAD, "@n6").tip("Cantidad"),
          checkBox("Digitado Manualmente ?", PCRR.INDMANUAL).tip("Digitado Manualmente ?"),
      });
  form.onInsert([] { PCRR.INDMANUAL = kGenerated; });
  form.run();
}
