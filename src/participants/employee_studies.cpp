// The studies that an employee has done, and the knowledge evaluated in each.

#include "participants/person_heading.h"
#include "platform/classes/select_file.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/participants.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

// Each shown text is followed by the value that is stored, marked with #: "No" stands for "N",
// which is also what takeBlankFlagsAsNo sets.
constexpr const char* kYesOrNo = "Si|#S|No|#N";

// A blank flag matches neither choice of its drop list. A flag that holds something is left alone.
void takeBlankFlagsAsNo() {
  for (Text* flag : {&ESR.CERTIFICADOS, &ESR.EVALUACMTO}) {
    if (flag->blank()) *flag = "N";
  }
}

/// The study is read again: a cancelled list leaves any row current.
void proposeDegree() {
  // A degree that is there already wins, whether typed or proposed earlier. So after a first study
  // has filled it in, choosing a second one does not replace it until the user empties the field.
  if (!ESR.TITULO_OBTENIDO.blank() || ESR.ESTUDIO.blank()) return;
  if (TET.TETLLAVE.read(ESR.ESTUDIO)) ESR.TITULO_OBTENIDO = TET.TITULO;
}

}  // namespace

// Two linked lists: the upper one has the studies of the employee in EMP, the lower one the
// knowledge evaluated in the study that is selected above.
void CO4::BRWESR() {
  ListWindow window({.id = "Co4:BrwESR", .caption = "Estudios Realizados por Empleado"});
  window.heading({employeeHeading("@s20")});
  // Kept by reference, because the lower list has to name this one as its parent.
  Browse& studies =
      window.list("?BROWSE:1", ESR)
          .childOf(EMP.EMPLLAVE7, {ESR.DOCTO_IDENT})
          .join(TET.TETLLAVE, {ESR.ESTUDIO})
          .lookUp(ITT.ITTLLAVE, {ESR.INSTITUCION})
          .columns({
              column("Estudio", ESR.ESTUDIO, "@s12").under("Estudio"),
              column("Descripcion", TET.DESCRIPCION, "@s30").under("Estudio"),
              column("Institucion", ESR.INSTITUCION, "@s5").under("Institucion"),
              column("Nombre", ITT.NOMBRE, "@s30").under("Institucion"),
              column("inicio", ESR.INICIO, "@n04").under("Año"),
              column("final", ESR.FINAL, "@n04").under("Año"),
              column("titulo obtenido", ESR.TITULO_OBTENIDO, "@s100").rightAligned(),
              column("Evalua Conocimientos", ESR.EVALUACMTO, "@s1"),
              column("Puntaje", ESR.PUNTAJE, "@n10.2").leftAligned(),
              column("Certificados", ESR.CERTIFICADOS, "@s1"),
              column("Meritos", ESR.MERITOS, "@s254"),
              column("Financiacion", ESR.FINANCIACION, "@s254"),
              column("Titulo", TET.TITULO, "@s35").rightAligned(),
          })
          .tab("Por Estudios", ESR.ESRLLAVE,
              {locator("Estudio :", ESR.ESTUDIO, "@s12").tip("Tipo Estudios Realizados")})
          .headerSort()
          .buttonsAfterTabs()
          .editedBy(FRMESR, "");
  // Tied to the upper list by document and study together: the document alone would bring the
  // knowledge of all the employee's studies.
  window.list("?LIST", ESRC)
      .childOf(studies, {ESRC.DOCTO_IDENT, ESRC.ESTUDIO})
      .columns({
          column("Conocimiento", ESRC.CODIGO, "@s20"),
          column("Descripcion", ESRC.DESCRIPCION, "@s254"),
          column("Nivel", ESRC.NIVEL, "@s2"),
          column("Obervacion", ESRC.OBSERVACION, "@s254"),
      })
      .tab("Conocimientos", ESRC.ESRCLLAVE)
      .headerSort()
      .editedBy(TQCO4::FRMESRC, ":2");
  window.run();
}

// The controls are built in two stacks first and placed side by side in the single tab; the
// lookups, the calendar and the file dialog are then tied to their buttons by name.
void CO4::FRMESR() {
  // Pairs of a label and a file pattern for the dialog that chooses the scanned document. The
  // button's handler refers to this object, so it has to live until the form has run.
  const SelectFileClass scans(
      {{"JPG", "*.Jpg"}, {"bmp", "*.bmp"}, {"Ico", "*.ico"}, {"Gif", "*.Gif"}, {"Todos", "*.*"}});
  // Made ahead of the stack because it is needed three times: as the entry itself, as the control
  // that the button serves and as the target of the file dialog.
  const Control scan = entry("Documento Escaneable :", ESR.DOCTO_SC, "@s60");

  FullForm form(ESR, {.id = "Co4:FrmESR", .caption = "Registro Estudios Realizados"});
  // The heading and the document of a new study come from EMP, so the employee must still be there
  // while the form is open.
  form.keep(EMP);
  const Control study = stack({
      row({lookupButton("?CallLookup"),
          entry("Estudio :", ESR.ESTUDIO, "@s12").tip("Tipo Estudios Realizados")}),
      row({entry("Institucion :", ESR.INSTITUCION, "@s5").tip("Código de la institución"),
          lookupButton("?CallLookup:2")}),
      entry("Titulo Obtenido :", ESR.TITULO_OBTENIDO, "@s100"),
      group(
          "Años de ", {entry("Inicio :", ESR.INICIO, "@n04"), entry("Final :", ESR.FINAL, "@n04")}),
  });
  const Control credentials = stack({
      entry("Tarjeta profesional :", ESR.TJE_PROF, "@s16"),
      row({spin("Fecha de Expedicion :", ESR.FCH_TJE, "@d6."), calendarButton("?Button6")}),
      checkBox("Profesion", ESR.IND_PROF),
      row({scan, lookupButton("?LookupFile").serves(scan).onPress([&] { scans.ask(form, scan); })}),
      entry("Puntaje :", ESR.PUNTAJE, "@n10.2"),
      entry("Meritos :", ESR.MERITOS, "@s254"),
      dropList("Certificados :", ESR.CERTIFICADOS, kYesOrNo),
      entry("Financiacion :", ESR.FINANCIACION, "@s254"),
      dropList("Evalua Conocimientos :", ESR.EVALUACMTO, kYesOrNo),
  });
  form.heading({employeeHeading("@s20")});
  form.tab("General", {beside({study, credentials})});
  // The degree is proposed whatever the outcome of the lookup, and again after the button. The
  // repetition changes nothing once the title is filled, and proposeDegree does its own reading of
  // TET, so it does not depend on the row that the list left.
  form.lookup(ESR.ESTUDIO, "?CallLookup", TET.TETLLAVE, BRWTET)
      .then([](Lookup::Outcome) { proposeDegree(); })
      .afterButton(proposeDegree);
  form.lookup(ESR.INSTITUCION, "?CallLookup:2", ITT.ITTLLAVE, BRWITT);
  form.calendar(ESR.FCH_TJE, "?Button6");
  // The document is what makes a new study the employee's: BRWESR selects its rows by it.
  form.onInsert([] { ESR.DOCTO_IDENT = EMP.DOCTO_IDENT; });
  // Runs on opening whatever the request is, so an older row with blank flags is also shown with
  // "N".
  form.onOpen(takeBlankFlagsAsNo);
  form.run();
}

// The document and the study that tie the row to its parent are not among the entries, so the user
// cannot move an evaluation to another study here.
void TQCO4::FRMESRC() {
  FullForm form(ESRC, {.id = "Tqco4:FrmESRC",
                          .caption = "Registro de Evaluacion de Conocimientos",
                          .help = "co4:FrmITT"});
  form.tab(
      "General", {
                     entry("Conocimiento :", ESRC.CODIGO, "@s20").tip("Conocimiento"),
                     entry("Descripcion :", ESRC.DESCRIPCION, "@s254"),
                     dropList("Nivel :", ESRC.NIVEL, "Alto|#Al|Medio|#Me|Bajo|#Ba|Intermedio|#In"),
                     entry("Obervacion :", ESRC.OBSERVACION, "@s254").tip("OBSERVACION"),
                 });
  // The value has to be one of those stored by the drop list above: "Al" is shown as "Alto".
  form.onInsert([] { ESRC.NIVEL = "Al"; });
  form.run();
}
