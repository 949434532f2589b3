// The enquiry over payroll's cheques.

#include "platform/sql/error.h"
#include "skeleton/list.h"
#include "skeleton/persons.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

/// A cheque is listed even when its employee or its period cannot be read: that counts as a miss.
void readOrClear(const Key& key, const auto&... codes) {
  // Without the catch, one unreadable row would break off the listing.
  try {
    // The codes are passed on in the order given, so a caller lists them in the order of the key's
    // components: payeeName gives one, paymentDate five.
    readDescribed(key, {valueOf(codes)...});
  } catch (const sql::Error&) {
    // Clearing matters because the callers read the record right afterwards: what was left in it
    // would show another cheque's employee or date.
    key.table().clear();
  }
}

// Makes the cheque's employee the current EMP record and joins its two name fields. After a miss
// both are blank, so no other name can appear.
std::string payeeName() {
  readOrClear(EMP.EMPLLAVE, CHQ.EMPLEADO);
  return joinedName(EMP.APELLIDO, EMP.NOMBRE);
}

// The payment day belongs to the payroll period and not to the cheque, so it is found through the
// five codes that the cheque carries. A miss returns the cleared field.
Day paymentDate() {
  readOrClear(CPR.CPRLLAVE, CHQ.TIPO_NOM, CHQ.CLASE_NOM, CHQ.ANO, CHQ.MES, CHQ.PERIODO);
  return CPR.FECHAPAGO;
}

}  // namespace

void CO4::SLCCHQ() {
  // Both variables are filled per row and shown as columns, so they must outlive run().
  Text payee("loc:nombre", 35);
  Whole paidOn("loc:fecha", Field::Type::Date);
  ListWindow window({.id = "Co4:SlcCHQ", .caption = "Consulta General de Cheques"});
  // No form is attached with editedBy: from here cheques are looked at and selected, not edited.
  Browse& cheques =
      window.list("?BROWSE:1", CHQ)
          .onRow([&] {
            // Each row moves the current EMP and CPR records, so nothing else in this window can
            // count on them staying where they were.
            payee = payeeName();
            paidOn = paymentDate();
          })
          .columns({
              column("Tipo", CHQ.TIPO_NOM, "@s2").under("Nómina"),
              column("Clase", CHQ.CLASE_NOM, "@s2").under("Nómina"),
              column("Año", CHQ.ANO, "@N4").under("Periodo de Pago"),
              column("Mes", CHQ.MES, "@N2").under("Periodo de Pago"),
              column("Periodo", CHQ.PERIODO, "@N2").under("Periodo de Pago"),
              column("Número del Cheque", CHQ.N_CHEQUE, "@s8"),
              column("Codigo", CHQ.EMPLEADO, "@s12").under("Empleado"),
              column("Nombre", payee, "@s35").under("Empleado"),
              column("Centro de Costo", CHQ.CCOSTO, "@s6").under("Empleado"),
              column("Valor", CHQ.VALOR, "@n11"),
              column("Fecha de Giro", paidOn, "@d6."),
              column("Banco", CHQ.BANCO, "@s2").under("Banco de Pago"),
              column("Sucursal", CHQ.SUCURSAL, "@s2").under("Banco de Pago"),
              column("Cuenta del Banco Girador", CHQ.CTA_BCO, "@s15").under("Banco de Pago"),
          })
          .tab("Nómina", CHQ.CHQLLAVE1,
              {row({locator("Nómina :", CHQ.TIPO_NOM, "@s2").status("TIPO NOMINA"),
                  locator("", CHQ.CLASE_NOM, "@s2").status("Clase de Nómina")})})
          .tab("Nro de cheque", CHQ.CHQLLAVE2,
              {locator("Número del Cheque:", CHQ.N_CHEQUE, "@s8").status("Número del Cheque")})
          .selectable()
          .status("Browsing Records");
  cheques.selectButton.text("Seleccionar");
  window.run();
}
