// The lists from which an applicant or a beneficiary is chosen.

#include "participants/person_heading.h"
#include "skeleton/list.h"
#include "skeleton/persons.h"
#include "tqco4/participants.h"

using namespace tq;

namespace {

/// Whole years up to today; blank without a birth date that has come.
std::string ageOf(Day birth) {
  const Day day = today();
  if (birth == 0 || birth > day) return {};
  const CivilDate born = civilDate(birth);
  const CivilDate now = civilDate(day);
  const bool birthdayAhead = std::pair(now.month, now.day) < std::pair(born.month, born.day);
  const int years = now.year - born.year - (birthdayAhead ? 1 : 0);
  return std::to_string(years) + (years == 1 ? " año" : " años");
}

class PersonList : public ListWindow {
 public:
  PersonList(const std::string& id, const std::string& caption)
      : ListWindow({.id = id, .caption = caption, .help = "vq:BrwSOL"}) {
    helpButton.named("?Button6");
  }

  Text name{"LOC:NOMBRE", 45};
  Text age{"LOC:EDAD", 12};

  /// The columns about the employee, if any, stand after the family group.
  Browse& beneficiaries(const std::vector<Column>& aboutEmployee = {}) {
    std::vector<Column> columns{
        column("Beneficiario", DEE.DOCTO_IDENT, "@s20"),
        column("Nombres", name, "@s45"),
        column("Sexo", DEE.SEXO, "@s1"),
        column("Parentesco", DEE.PARENTESCO, "@s2"),
        column("Grupo Familiar", DEE.GRP_FML, "@s2"),
    };
    columns.insert(columns.end(), aboutEmployee.begin(), aboutEmployee.end());
    columns.insert(columns.end(), {
                                      column("Fecha de Nacimiento", DEE.F_NACE, "@d6."),
                                      column("Edad", age, "@s12"),
                                      column("Apellido", DEE.APELLIDO, "@s25"),
                                      column("Nombre", DEE.NOMBRE, "@s25"),
                                  });
    return list("?BROWSE:1", DEE).columns(columns).selectable("?Select").onRow([this] {
      name = joinedName(DEE.NOMBRE, DEE.APELLIDO);
      age = ageOf(DEE.F_NACE);
    });
  }
};

Control beneficiaryLocator() {
  return locator("Beneficiario :", DEE.DOCTO_IDENT, "@s20").tip("DOCUMENTO DE IDENTIDAD");
}

}  // namespace

void TQCO4::SLCSOL() {
  PersonList window("Tqco4:SlcSOL", "Consulta de Solicitantes");
  window.list("?BROWSE:1", SOL)
      .onRow([&] { window.age = ageOf(SOL.F_NACE); })
      .columns({
          column("Apellido", SOL.APELLIDO, "@s25"),
          column("Nombre", SOL.NOMBRE, "@s25"),
          column("Documento de Identidad", SOL.DOCTO_IDENT, "@s20"),
          column("Dirección", SOL.DIRECCION, "@s30"),
          column("Teléfono", SOL.TELEFONO, "@s12"),
          column("Sexo", SOL.SEXO, "@s1"),
          column("Solicitud", SOL.FECHA, "@d6.").under("Fechas de"),
          column("Nacimiento", SOL.F_NACE, "@d6.").under("Fechas de"),
          column("Edad", window.age, "@s12").under("Fechas de"),
          column("Empleado", SOL.EMPLEADO, "@s20"),
      })
      // Both tabs list by document, so what is typed under the surname finds a document too.
      .tab("Por Apellido", SOL.SOLLLAVE,
          {locator("Apellido :", SOL.APELLIDO, "@s25").tip("Apellido")})
      .tab("Por Documento de Identidad", SOL.SOLLLAVE,
          {locator("Documento de Identidad :", SOL.DOCTO_IDENT, "@s20")
                  .tip("Documento de Identidad")})
      .selectable("?Select");
  window.rightsOrder({"?SOL:APELLIDO", "?SOL:DOCTO_IDENT"});
  window.run();
}

void TQCO4::SLCDEE() {
  Text employeeName("LOC:NOMBREEMP", 40);
  PersonList window("Tqco4:SlcDEE", "Consulta de Beneficiarios");
  window
      .beneficiaries({
          column("Empleado", DEE.EMPLEADO, "@s20"),
          column("Apellidos y Nombre", employeeName, "@s40"),
      })
      .lookUp(EMP.EMPLLAVE, {DEE.EMPLEADO})
      .onRow([&] { employeeName = joinedName(EMP.NOMBRE, EMP.APELLIDO); })
      .tab("Por Beneficiario", DEE.DEELLAVE2, {beneficiaryLocator()})
      .tab("Por Empleado", DEE.DEELLAVE,
          {locator("Empleado :", DEE.EMPLEADO, "@s20").tip("Código del Empleado")});
  // A document that was just typed comes with the former person's family, which must not take the
  // list past it.
  window.onOpen([] {
    if (DEE.DEELLAVE.fetch()) return;
    DEE.EMPLEADO.clear();
    DEE.GRP_FML.clear();
  });
  window.rightsOrder({"?DEE:DOCTO_IDENT", "?DEE:EMPLEADO"});
  window.run();
}

void TQCO4::SLCDEEEMP() {
  PersonList window("Tqco4:SlcDEEEMP", "Consulta de Beneficiarios del Empleado");
  window.keep(EMP);
  window.heading({employeeHeading("@s20")});
  // In the order of the employee's family groups: what is typed under "Beneficiario :" finds a
  // family group, not a document.
  window.beneficiaries()
      .limitTo(DEE.EMPLEADO, EMP.EMPLEADO.value())
      .tab("Por Beneficiario", DEE.DEELLAVE, {beneficiaryLocator()});
  window.rightsOrder({"?DEE:DOCTO_IDENT"});
  window.run();
}
