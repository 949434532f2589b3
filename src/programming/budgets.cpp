// Training budgets, and the lines that apply them to units of the organisation.

#include "platform/dv55/globals.h"
#include "platform/qidu0/qidu0.h"
#include "platform/runtime/text.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/programming.h"

using namespace tq;

namespace {

/// The lines of a general budget name no descriptor: their unit is free text.
bool budgetIsGeneral() { return sameWord(PGC.APLICAR, "General"); }

/// Where the values of a descriptor are held, and the list in which one is chosen.
struct Units {
  const Key& key;
  const Text& value;
  const Text& name;
  Procedure list;
};

template <class Values>
Units primed(Values& table, Procedure list) {
  table.clear();
  table.DESCRIPTOR = GLO::QCL.code;
  table.VALOR = PGH.APLICADO;
  return {table.uniqueKey(), table.VALOR, table.NOMBRE, std::move(list)};
}

/// The units of the budget in PGC, primed with that of the line in PGH. Every budget window of the
/// process writes GLO::QCL, so it is set anew each time.
Units unitsOfBudget() {
  const std::string word = sameWord(PGC.APLICAR, "Departamento") ? "Depto" : PGC.APLICAR.text();
  GLO::QCL.code = clip(VERDTR(word, 0));
  GLO::QCL.perCompany = DTR.PORCOMPANIA != 0;
  if (!GLO::QCL.perCompany) return primed(DTS, QIDU0::SLCDTS);
  Units units = primed(DTX, QIDU0::SLCDTX);
  DTX.COMPANIA = GLO::CIAUSR;
  return units;
}

/// False, and the name blank, if the line's unit does not exist.
bool readUnitName(Text& name) {
  if (budgetIsGeneral()) {
    name = clip(PGC.APLICAR);
    return true;
  }
  const Units units = unitsOfBudget();
  const bool found = readDescribed(units.key, valuesOf(units.key.components()));
  name = units.name;
  return found;
}

/// Whether the line's unit is still among the values in `table`, the table of its budget's
/// descriptor; true for the other table, and for a general budget, whose unit is free text.
bool unitIsIn(const Table& table) {
  if (budgetIsGeneral()) return true;
  const KeptRecord values(DTS);
  const KeptRecord valuesOfCompanies(DTX);
  const Units units = unitsOfBudget();
  return &units.key.table() != &table || readDescribed(units.key, valuesOf(units.key.components()));
}

/// The value lists get the select request whatever the user's rights.
bool chooseUnit(Text& name) {
  const Units units = unitsOfBudget();
  GLO::INDICE = GLO::QCL.code;
  if (callWith(Request::Select, units.list) != Response::Completed) return false;
  PGH.APLICADO = units.value;
  name = units.name;
  return true;
}

/// A budget and its lines have the same four figures.
template <class Row>
Controls withFigures(Controls controls, Row& table) {
  controls.insert(controls.end(),
      {
          entry("Valor Presupestado :", table.VLR_PRSP, "@n14.2").tip("Valor Presupestado"),
          entry("Vlr real :", table.VLR_REAL, "@n14.2").tip("Valor Real"),
          entry("Horas Presupuestadas :", table.HRS_PRSP, "@n10.2").tip("Horas Presupuestadas"),
          entry("Hrs real :", table.HRS_REAL, "@n10.2").tip("Horas Real"),
      });
  return controls;
}

}  // namespace

void CO4::BRWPGC() {
  Text unitName("LOC:NOMBRE", 60);
  ListWindow window({.id = "Co4:BrwPGC", .caption = "Presupuestos de Capacitacion"});
  Browse& budgets = window.list("?BROWSE:1", PGC);
  budgets
      .columns({
          column("Presupuesto", PGC.PRESUPUESTO, "@s12"),
          column("Descripcion", PGC.DESCRIPCION, "@s40"),
          column("Fecha Inicial", PGC.FECHAINI, "@d6."),
          column("Vigencia al", PGC.FECHAFINAL, "@D6."),
          column("Valor Presupestado", PGC.VLR_PRSP, "@n14.2"),
          column("vlr real", PGC.VLR_REAL, "@n10.2"),
          column("Horas Presupuestadas", PGC.HRS_PRSP, "@n10.2"),
          column("hrs real", PGC.HRS_REAL, "@n10.2"),
          column("Aplicar por", PGC.APLICAR, "@s20"),
      })
      .tab("Por presupuesto", PGC.PGCLLAVE)
      .tab("Por descripcion", PGC.PGCLLAVE2)
      .tab("Por Fecha Vigencia", PGC.PGCLLAVE3)
      .selectable()
      .editedBy(FRMPGC, ":3")
      .status("Browsing Records");
  window.list("?LIST", PGH)
      .childOf(budgets, {PGH.PRESUPUESTO})
      .onRow([&] { readUnitName(unitName); })
      .columns({
          column("Aplicar por", PGC.APLICAR, "@s20").under("Aplicado"),
          column("Aplicado a", PGH.APLICADO, "@s20").under("Aplicado"),
          column("Decripcion", unitName, "@s60").under("Aplicado"),
          column(" Presupestado", PGH.VLR_PRSP, "@n14.2").under("Valores"),
          column("Real", PGH.VLR_REAL, "@n14.2").under("Valores"),
          column("Presupuestadas", PGH.HRS_PRSP, "@n10.2").under("Horas"),
          column("Real", PGH.HRS_REAL, "@n10.2").under("Horas"),
      })
      .tab("Presupuesto de Capacitación", PGH.PGHLLAVE)
      .editedBy(FRMPGH, "")
      .status("Browsing Records");
  window.rightsOrder({"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"});
  window.run();
}

void CO4::FRMPGC() {
  FullForm form(PGC, {.id = "Co4:FrmPGC", .caption = "Registro de Presupuesto"});
  Controls controls = withFigures(
      {
          entry("Presupuesto :", PGC.PRESUPUESTO, "@s12").tip("Presupuesto :"),
          entry("Descripcion :", PGC.DESCRIPCION, "@s40").tip("Descripcion"),
          row({entry("Fecha Inicial :", PGC.FECHAINI, "@d6.").tip("Fecha inicial del curso"),
              calendarButton("?Button3")}),
          row({entry("Vigencia al :", PGC.FECHAFINAL, "@D6.").tip("Vigencia al"),
              calendarButton("?Button4")}),
      },
      PGC);
  controls.push_back(dropList("Aplicar por :", PGC.APLICAR,
      "General|Area|Departamento|Ccosto|Oficio|Ubicacion|Grupo|SubGrupo|"
      "Division|SubDivision")
                         .tip("Evalua Habilidades"));
  form.tab("General", controls);
  form.footer({form.okButton, form.closeButton}, form.okButton);
  form.calendar(PGC.FECHAINI, "?Button3");
  form.calendar(PGC.FECHAFINAL, "?Button4");
  form.run();
}

void CO4::FRMPGH() {
  Text unitName("LOC:NOMBRE", 60);
  FullForm form(PGH, {.id = "Co4:FrmPGH", .caption = "Registro de Aplicacion del Presupuesto"});
  const Control unit = entry("Aplicado a :", PGH.APLICADO, "@s20").tip("Aplicado a");
  const Control choose = lookupButton("?Button4").show(!budgetIsGeneral());
  form.tab("General",
      withFigures(
          {
              row({entry("Presupuesto :", PGH.PRESUPUESTO, "@s12").tip("Presupuesto :").readOnly(),
                  display(PGC.DESCRIPCION, "@s40")}),
              display("Aplicar por :", PGC.APLICAR, "@s20"),
              row({unit, choose, display(unitName, "@s60")}),
          },
          PGH));
  form.onOpen([&] { readUnitName(unitName); });
  // Another workstation may take the unit away between its check and OK.
  form.reference(PGH.APLICADO, DTS, [] { return unitIsIn(DTS); });
  form.reference(PGH.APLICADO, DTX, [] { return unitIsIn(DTX); });
  unit.check([&] {
    return readUnitName(unitName) || (PGH.APLICADO.blank() && !unit.isRequired()) ||
           chooseUnit(unitName);
  });
  choose.serves(unit).onPress([&] {
    if (chooseUnit(unitName)) unit.settle();
  });
  form.run();
}
