// The forms of a course, of its links to competencies and of its resources.

#include "platform/runtime/text.h"
#include "skeleton/form.h"
#include "skeleton/system_variable.h"
#include "tqco4/catalogue.h"

using namespace tq;

namespace {

/// The index under which MTD holds the course types. Blank or "N" where courses have no type.
std::string courseTypeTable() {
  // The form shows this variable's name in its ?STRING1 label, so the two texts should change
  // together.
  return systemVariable("CUR:TPCurso", "Tabla de Tipos de Cursos", "CUR:TPCurso");
}

/// One of the two things that a row of CHA links.
struct Side {
  Control code;
  Control description;
  // Held by reference, so the key must outlive the Side; those used here belong to the CUR and HAB
  // tables.
  const Key& key;
};

// The code is the field of CHA that stores the link, while the description comes from CUR, found
// through the key.
Side courseSide() {
  return {entry("Curso :", CHA.CURSO, "@s20").tip("Código del Curso"),
      display(CUR.DESCRIPCION, "@s100"), CUR.CURLLAVE};
}

Side competencySide() {
  return {entry("Competencia :", CHA.HABILIDAD, "@s4").tip("Código de la habiliada"),
      display(HAB.DESCRIPCION, "@s30"), HAB.HABLLAVE};
}

/// The calling list has fixed one side of the link; the user chooses the other, in `list`.
void declareLink(
    FullForm& form, std::string title, const Side& fixed, const Side& chosen, Procedure list) {
  form.tab(std::move(title),
      {
          row({fixed.code.readOnly(), fixed.description}),
          row({chosen.code, lookupButton("?CallLookup"), chosen.description}),
          entry("Cobertura :", CHA.COBERTURA, "@n-7.2").tip("Aporte de habilidad de este curso"),
      });
  // field() is dereferenced unchecked here and in the lookup, so both codes must be controls bound
  // to a field, as the entries of courseSide and competencySide are.
  form.describe(fixed.key, {*fixed.code.field()});
  form.lookup(*chosen.code.field(), "?CallLookup", chosen.key, std::move(list));
  // The course comes first whichever side is fixed, so this order is the same for both forms
  // although their rows are swapped.
  form.rightsOrder({"?CHA:CURSO", "?CHA:HABILIDAD"});
}

}  // namespace

void CO4::FRMCUR() {
  // Declared ahead of the form because the lambdas below capture it by reference and use it while
  // the form runs.
  std::string typeTable;
  AuditForm form(CUR, {.id = "Co4:FrmCUR", .caption = "Registro de cursos", .mnemonics = true});
  // The type entry and its button are kept in variables so that the opening step can still show or
  // hide them after the tab has taken them.
  const Control type = entry("Tipo de Curso :", CUR.TPCURSO, "@s20").tip("Tipo de Curso");
  const Control typeButton = lookupButton("?CallLookup");
  form.tab("Curso",
      {
          entry("Curso :", CUR.CURSO, "@s20").tip("Código del curso"),
          entry("Descripcion :", CUR.DESCRIPCION, "@s100").tip("Descripción del Curso"),
          entry("Edicion :", CUR.EDICION, "@s20").tip("Edicion"),
          row({typeButton, label("Variable de Usuario ==> CUR:TPCurso").named("?STRING1"), type}),
      });
  // A blank table or "N" hides the type and its button and makes the type optional; any other
  // value shows both and makes the type required. Requiring it while hidden would demand a value
  // that has no visible entry.
  form.onOpen([&] {
    typeTable = courseTypeTable();
    const bool coursesHaveTypes = !typeTable.empty() && !sameWord(typeTable, "N");
    type.show(coursesHaveTypes).required(coursesHaveTypes);
    typeButton.show(coursesHaveTypes);
  });
  // Passed as a function because typeTable is still empty when this line runs; it is filled when
  // the form opens.
  form.lookupInCodeTable(CUR.TPCURSO, "?CallLookup", [&] { return typeTable; });
  form.run();
}

void CO4::FRMCHA() {
  FullForm form(
      CHA, {.id = "Co4:FrmCHA", .caption = "Registro Competencias por Curso", .mnemonics = true});
  declareLink(form, "Competencia", courseSide(), competencySide(), BRWHAB);
  form.run();
}

void TQCO4::FRMCURCHA() {
  FullForm form(CHA, {.id = "TqCo4:FrmCURCHA",
                         .caption = "Registro Cursos de la Competemcia",
                         .help = "Co4:FrmCHA",
                         .mnemonics = true});
  declareLink(form, "Curso", competencySide(), courseSide(), BRWCURS);
  form.belongsTo(CHA.toHAB);
  form.run();
}

void TQCO4::FRMCURR() {
  AuditForm form(CURR, {.id = "Tqco4:FrmCURR",
                           .caption = "Registro de Recursos para Cursos",
                           .help = "Co4:FrmCUR",
                           .mnemonics = true});
  // The heading reads the course from CUR, not from CURR.CURSO, so the caller must have the right
  // course current there. The lists that open this form hang their resources from a course list.
  form.tab("Recurso", {
                          row({display(CUR.CURSO, "@s20"), display(CUR.DESCRIPCION, "@s100")}),
                          entry("Recurso :", CURR.RECURSO, "@s20"),
                          entry("Descripcion :", CURR.DESCRIPCION, "@s100"),
                          entry("Cantidad :", CURR.CANTIDAD, "@n6"),
                      });
  form.run();
}
