// Companies and external companies.

#include "platform/tqcomun/tqcomun.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

constexpr const char* kBusinessNameStatus = "Empresa donde Laboró";

/// Where a company's code and business name are kept, and how much of them is shown.
struct CompanyKeys {
  // Both keys must belong to the same table, since the list is opened on the table of this one.
  // They are held by reference and must outlive the window.
  const Key& byCode;
  Picture codePicture;
  const Key& byName;
  Picture namePicture;
};

// Builds and runs the list for either kind of company. The callers differ only in the keys, the
// widths, the extra columns and the form, so a change here shows in both windows.
void runCompanyList(const WindowIdentity& identity, const CompanyKeys& keys,
    const std::vector<Column>& details, Procedure form) {
  // The field to show is taken from the front of each key. A key that began with another field
  // would put that field under the heading "Empresa" or "Razón Social", and in the locator too.
  Field& code = *keys.byCode.components().front();
  Field& name = *keys.byName.components().front();
  std::vector columns{
      column("Empresa", code, keys.codePicture), column("Razón Social", name, keys.namePicture)};
  // The two shared columns stay first and the caller's follow in their own order.
  columns.insert(columns.end(), details.begin(), details.end());

  ListWindow window(identity);
  window.list("?BROWSE:1", keys.byCode.table())
      .columns(std::move(columns))
      .tab("Por Empresa", keys.byCode, {locator("Empresa :", code, keys.codePicture)})
      .tab("Por Razón Social", keys.byName,
          {locator("Razón Social :", name, keys.namePicture).status(kBusinessNameStatus)})
      .selectable()
      .editedBy(std::move(form), ":3")
      .status("Consultando ");
  window.run();
}

// The button's name is fixed, and lookUpDepartment looks for that same name. A form can therefore
// hold one such row, and needs it for the lookup to work.
Control departmentRow(Text& department) {
  return row({entry("Departamento :", department, "@s3").status("Departamento"),
      lookupButton("?CallLookup")});
}

/// Departments have no list of their own: one is chosen through a city, which fills both fields.
/// A municipality that is typed is never checked.
void lookUpDepartment(LightForm& form, Text& department, Text& municipality) {
  // The lambdas are kept after this function returns. They refer to fields of the table's record,
  // not to locals, so they stay valid while the form runs.
  form.lookup(department, "?CallLookup", DEP.DEPLLAVE, COMUN::BRWCIU)
      .prime([&] { CIU.CIUDAD = municipality; })
      .then([&](Lookup::Outcome outcome) {
        // Only a real choice replaces the municipality. If 5001 was typed and the user picks the
        // city 8001, the field becomes 8001; if the list is left without a choice, 5001 remains.
        if (outcome == Lookup::Outcome::Chosen) municipality = CIU.CIUDAD;
      });
}

}  // namespace

// Codes here are 2 characters wide and names 30, against 20 and 60 for external companies, which
// is why the pictures travel with the keys.
void CO4::BRWEPR() {
  runCompanyList({.id = "co4:BrwEPR", .caption = "Empresas"},
      {EPR.EPRLLAVE, "@s2", EPR.EPRLLAVE1, "@s30"},
      {
          column("Departamento", EPR.DPTO, "@s3"),
          column("Ciudad", EPR.MUNICIPIO, "@s5"),
      },
      FRMEPR);
}

void CO4::FRMEPR() {
  FullForm form(EPR, {.id = "co4:FrmEPR", .caption = "Registro de Empresas"});
  form.tab("General", {
                          entry("Empresa :", EPR.COMPANIA, "@s2"),
                          entry("Razón Social :", EPR.RAZON, "@s30").status(kBusinessNameStatus),
                          departmentRow(EPR.DPTO),
                          entry("Ciudad :", EPR.MUNICIPIO, "@s5").status("CIUDAD"),
                      });
  // A FullForm can be passed because it is also a LightForm, the type that the function takes. It
  // serves both company forms in this way.
  lookUpDepartment(form, EPR.DPTO, EPR.MUNICIPIO);
  form.run();
}

// External companies have a table of their own, but the window borrows the help page of the
// ordinary company list.
void TQCO4::BRWEPRX() {
  runCompanyList({.id = "Tqco4:BrwEPRX", .caption = "Empresas Externas", .help = "co4:BrwEPR"},
      {EPRX.EPRXLLAVE, "@s20", EPRX.EPRXLLAVE1, "@s60"},
      {
          column("Telefono", EPRX.TELEFONO, "@s12").under("Telefono"),
          column("Otro Telefono", EPRX.OTROTELEFONO, "@s20").under("Telefono"),
          column("Extension", EPRX.EXTENSION, "@s20").under("Telefono"),
          column("Departamento", EPRX.DPTO, "@s3").under("Ubicacion"),
          column("Municipio", EPRX.MUNICIPIO, "@s5").under("Ubicacion"),
          column("Nit :", EPRX.NIT, "@s12"),
      },
      FRMEPRX);
}

void TQCO4::FRMEPRX() {
  LightForm form(EPRX,
      {.id = "Tqco4:FrmEPRX", .caption = "Registro de Empresas Externas", .help = "co4:FrmEPR"});
  form.tab("General", {
                          entry("Empresa :", EPRX.EMPRESA, "@s20"),
                          entry("Razón Social :", EPRX.RAZON, "@s60").status(kBusinessNameStatus),
                          departmentRow(EPRX.DPTO),
                          entry("Municipio  :", EPRX.MUNICIPIO, "@s5").status("CIUDAD"),
                          entry("Teléfono 1 :", EPRX.TELEFONO, "@s12").status("Teléfono"),
                          entry("Teléfono 2 :", EPRX.OTROTELEFONO, "@s20").status("Otro Telefono"),
                          entry("Extension :", EPRX.EXTENSION, "@s20").status("Extension"),
                      });
  // Gives this table's own department and municipality to the shared lookup, so a choice never
  // touches the record in EPR.
  lookUpDepartment(form, EPRX.DPTO, EPRX.MUNICIPIO);
  form.run();
}
