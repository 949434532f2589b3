// The competencies that are required of an employee, and how far the employee has them.

#include "participants/person_heading.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/catalogue.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

// Only fills the fields of SOL from the employee in EMP; the caller adds the row.
void copyEmployeeToApplicant() {
  // Without this, the fields that are not copied below would keep the values of whichever
  // applicant was there before.
  SOL.clear();
  SOL.APELLIDO = EMP.APELLIDO;
  SOL.NOMBRE = EMP.NOMBRE;
  SOL.SEXO = EMP.SEXO;
  SOL.FECHA = EMP.FECHA;
  SOL.F_NACE = EMP.F_NACE;
  SOL.DOCTO_IDENT = EMP.DOCTO_IDENT;
  SOL.DATOSOL1 = EMP.DATOSOL1;
  SOL.DATOSOL2 = EMP.DATOSOL2;
  SOL.DIRECCION = EMP.DIRECCION;
  SOL.TELEFONO = EMP.TELEFONO;
  SOL.DATOSOL3 = EMP.DATOSOL3;
  SOL.DATOSOL4 = EMP.DATOSOL4;
  SOL.DATOPER04 = EMP.DATOPER04;
  SOL.EMPLEADO = EMP.EMPLEADO;
}

/// The applicant stays, whatever then becomes of the competency.
void addApplicantIfMissing() {
  // An applicant who exists is left as is, even if the employee's data have changed since. The
  // search goes by the document in EHA, while the copy takes the one in EMP; for a new row FRMEHA
  // makes them equal.
  if (SOL.SOLLLAVE.read(EHA.DOCTO_IDENT)) return;
  copyEmployeeToApplicant();
  SOL.add();
}

// Keeps a form that only shows or deletes a competency from creating an applicant. Any one of the
// three rights is enough, not necessarily the one that matches the request.
bool mayWrite(const FullForm& form) {
  const Rights& rights = form.rights();
  return (form.request() == Request::Insert || form.request() == Request::Change) &&
         (rights.add || rights.modify || rights.remove);
}

}  // namespace

void CO4::BRWEHAO() {
  Text spare("LOC:F", 1);
  ListWindow window({.id = "Co4:BrwEHAo", .caption = "Consulta de Competencias del Empleado"});
  window.heading({employeeHeading("@s12")});
  window.list("?BROWSE:1", EHA)
      .childOf(EMP.EMPLLAVE7, {EHA.DOCTO_IDENT})
      .join(HAB.HABLLAVE, {EHA.HABILIDAD})
      .columns({
          column("Competencia", EHA.HABILIDAD, "@s4"),
          column("Descripcion", HAB.DESCRIPCION, "@s30"),
          column("Requerida", EHA.REQUERIDA, "@n-7.2"),
          column("Cubierta", EHA.CUBIERTA, "@n-7.2"),
          column("", spare, "@s1"),
      })
      .tab("Por Competencias", EHA.EHALLAVE,
          {entry("Competencia :", EHA.HABILIDAD, "@s4").readOnly()})
      .buttonsAfterTabs()
      .editedBy(FRMEHA, "");
  window.run();
}

// Choosing a competency with the button has a side effect beyond the form's own row: it can add
// the employee to SOL.
void CO4::FRMEHA() {
  FullForm form(
      EHA, {.id = "Co4:FrmEHA", .caption = "Registro Competencia del empleado", .mnemonics = true});
  // The heading, the document of a new row and the copy to SOL all rely on EMP being on this
  // employee.
  form.keep(EMP);
  form.heading({display("Empleado :", EMP.APELLIDO, "@s25")});
  form.tab("General",
      {
          row({entry("Competencia :", EHA.HABILIDAD, "@s4"), lookupButton("?CallLookup")}),
          entry("Requerida :", EHA.REQUERIDA, "@n-7.2").tip("Total de la habilidad requerida"),
          entry("Cubierta :", EHA.CUBIERTA, "@n-7.2").tip("Cuanto de lo requerido ya posee"),
      });
  form.onInsert([] { EHA.DOCTO_IDENT = EMP.DOCTO_IDENT; });
  // The employee code goes into the open row and is stored only with it, whereas the applicant is
  // written at once, in an attempt of its own.
  form.lookup(EHA.HABILIDAD, "?CallLookup", HAB.HABLLAVE, BRWHAB).afterButton([&] {
    EHA.EMPLEADO = EMP.EMPLEADO;
    if (!mayWrite(form)) return;
    form.attempt("No se registró al empleado como solicitante.", addApplicantIfMissing, &SOL);
  });
  form.run();
}
