/*
 * Builds the window where an administrator edits the rights that Guard applies. One list each
 * covers the procedure, its controls, the table and its fields, and each opens a form on the same
 * shared record that the list shows. The names on offer come from the queues Guard collected, not
 * from typing. The effect of a control right is stored as two codes but shown as words, so it is
 * translated in both directions.
 */
#include "platform/classes/form_window.h"
#include "platform/dv55/dv55.h"
#include "platform/dv55/globals.h"
#include "platform/dv55/tables.h"
#include "platform/kvx55/help.h"
#include "platform/kvx55/security.h"
#include "platform/kvx55/sibling_list.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

// The lists' forms all go through here. The callbacks may refer to the caller's locals, because
// the form is run before this returns. A caller with nothing to convert uses the default check,
// which lets the save go on.
void edit(
    Table& table, const std::string& caption, Controls controls,
    const std::function<bool()>& beforeSave = [] { return true; }) {
  FormWindow form(
      table, {.id = "KVX045:Frm" + table.label(), .caption = caption, .mnemonics = true});
  form.setErrors(sharedErrors());
  form.tab("General", std::move(controls));
  form.helpButton.onPress([&form] { showHelp(form.identity()); });
  form.footer({form.okButton, form.closeButton, form.helpButton}, form.okButton);
  form.beforeSave(beforeSave);
  form.run();
}

// Whether a group is compulsory is left to the caller: window and control rights demand one, field
// rights do not.
Control groupEntry(Text& field) {
  return entry("Grupo :", field, "@s4").status("Grupo de usuarios al que se aplica");
}

// Without ACCESO the other boxes count for nothing, as O_VERIFI() refuses before it looks at them.
// With ACCESO alone the user gets in with a rights sum of 0, and Rights::passedOn() turns requests
// to other windows into views.
void editWindowRight() {
  edit(KVXPRO, "Derechos sobre la ventana",
      {
          groupEntry(KVXPRO.GRUPO).required(),
          checkBox("Puede abrirla", KVXPRO.ACCESO),
          checkBox("Puede insertar", KVXPRO.A_ADI),
          checkBox("Puede cambiar", KVXPRO.A_MOD),
          checkBox("Puede borrar", KVXPRO.A_BOR),
          checkBox("Solo consulta", KVXPRO.A_VERONLY),
      });
}

/// The pair SCCNOEJEC and SCCVER in words.
std::string controlEffect() {
  // Must agree with Guard::applyControlRights(). "1" with "D" is "Desactivado", and "1" with
  // anything else is "Oculto". "2" with "D" is "Desactivado al cambiar", while "2" with a blank
  // has no effect and gives an empty text.
  if (KVXCTL.SCCNOEJEC == "1") return sameWord(KVXCTL.SCCVER, "D") ? "Desactivado" : "Oculto";
  return KVXCTL.SCCNOEJEC == "2" && !KVXCTL.SCCVER.blank() ? "Desactivado al cambiar" : "";
}

void editControlRight(const std::string& controlNames) {
  // The longest choice, "Desactivado al cambiar", takes exactly these 22 characters. A longer one
  // would need more room here, in KVX045() and in the list's column.
  Text effect("LOC:EFECTO", 22);
  effect = controlEffect();
  edit(KVXCTL, "Derechos sobre un control",
      {
          dropList("Control :", KVXCTL.NOMBRECONTROL, controlNames).required(),
          groupEntry(KVXCTL.GRUPO).required(),
          dropList("Efecto :", effect, "Oculto|Desactivado|Desactivado al cambiar").required(),
      },
      [&] {
        // The reverse of controlEffect(): "Oculto" is saved as "1" and "O", "Desactivado" as "1"
        // and "D", "Desactivado al cambiar" as "2" and "D". The words compared must match those in
        // the drop list.
        KVXCTL.SCCNOEJEC = effect == "Desactivado al cambiar" ? "2" : "1";
        KVXCTL.SCCVER = effect == "Oculto" ? "O" : "D";
        return true;
      });
}

// SFLSEGC is the master switch for field rights: while it is off, Guard reads no row of KVXCMP.
// SFLSEGT is tested before it and closes the forms whatever the group.
void editTableRight() {
  edit(KVXARC, "Seguridad de la tabla",
      {
          entry("Etiqueta de auditoría :", KVXARC.ETIQUETA, "@s18")
              .status("En blanco, la tabla no se audita"),
          checkBox("Aplicar los derechos sobre campos", KVXARC.SFLSEGC),
          checkBox("Los derechos dependen del grupo", KVXARC.SFLSEGU),
          checkBox("Cerrar a todos los formularios de la tabla", KVXARC.SFLSEGT)
              .status("Ni el administrador podrá abrirlos; se reabren por SQL, fuera del programa"),
      });
}

// Boxes that contradict each other can be saved together, and Guard::applyFieldRight() settles
// them: hidden goes before disabled, and optional before compulsory. The label has the 20
// characters that LEERSFC() sets aside for it.
void editFieldRight(const std::string& fieldNames) {
  edit(KVXCMP, "Derechos sobre un campo",
      {
          dropList("Campo :", KVXCMP.NOMBRECAMPO, fieldNames).required(),
          groupEntry(KVXCMP.GRUPO).status("En blanco, si los derechos no dependen del grupo"),
          entry("Rótulo :", KVXCMP.SFCPROMPT, "@s20").status("En blanco, conserva el suyo"),
          checkBox("Oculto", KVXCMP.SFCNV),
          checkBox("Desactivado", KVXCMP.SFCNC),
          checkBox("Desactivado al cambiar", KVXCMP.SFCNM),
          checkBox("Opcional", KVXCMP.SFCNR),
          checkBox("Obligatorio", KVXCMP.SFCSR),
      });
}

Column flag(std::string header, Whole& field) {
  return column(std::move(header), field, "@n1").checkBox();
}

// Only rows of this very procedure are listed. A group that gets in through "*" does not appear,
// and adding a row for it here replaces what "*" grants it in this window.
Control windowRights(BrowseWindow& window, const std::string& procedure) {
  return window.list("?Windows", KVXPRO)
      .limitTo(KVXPRO.APLICACION, KVX::APLICACION)
      .limitTo(KVXPRO.PROCESO, procedure)
      .tab("Ventana", KVXPRO.KVXPROLLAVE)
      .columns({column("Grupo", KVXPRO.GRUPO, "@s4"), flag("Abre", KVXPRO.ACCESO),
          flag("Inserta", KVXPRO.A_ADI), flag("Cambia", KVXPRO.A_MOD), flag("Borra", KVXPRO.A_BOR),
          flag("Solo consulta", KVXPRO.A_VERONLY)})
      .editedBy(editWindowRight, ":1")
      .pane("?SHEET1");
}

Control controlRights(
    BrowseWindow& window, const std::string& procedure, const KVXQUEUECTL& controls, Text& effect) {
  // The names are copied into the callback below, which is called after this function has
  // returned.
  std::vector<std::string> names;
  for (const ControlEntry& control : controls) names.push_back(control.NOMBRECONTROL);
  return window.list("?Controls", KVXCTL)
      .limitTo(KVXCTL.APLICACION, KVX::APLICACION)
      .limitTo(KVXCTL.PROCESO, procedure)
      .tab("Controles", KVXCTL.KVXCTLLLAVE)
      .onRow([&effect] { effect = controlEffect(); })
      .columns({column("Control", KVXCTL.NOMBRECONTROL, "@s41"),
          column("Grupo", KVXCTL.GRUPO, "@s4"), column("Efecto", effect, "@s22")})
      .editedBy([names] { editControlRight(join(names, "|")); }, ":2")
      .pane("?SHEET2");
}

// Rows are chosen by table, not by procedure, so a change here also reaches other windows that
// apply the field rights of that table.
Control tableRights(BrowseWindow& window, const std::string& table) {
  return window.list("?Table", KVXARC)
      .limitTo(KVXARC.ARCHIVO, table)
      .tab("Tabla " + table, KVXARC.KVXARCLLAVE)
      .columns({column("Auditoría", KVXARC.ETIQUETA, "@s18"),
          flag("Derechos sobre campos", KVXARC.SFLSEGC), flag("Por grupo", KVXARC.SFLSEGU),
          flag("Cerrada", KVXARC.SFLSEGT)})
      .editedBy(editTableRight, ":3")
      .pane("?SHEET3");
}

Control fieldRights(BrowseWindow& window, const KVXQUEUECMP& fields) {
  std::vector<std::string> names;
  for (const FieldEntry& field : fields) names.push_back(field.NOMBRECAMPO);
  // There must be at least one field, since the first one names the table; KVX045() checks this
  // before calling.
  return window.list("?Fields", KVXCMP)
      .limitTo(KVXCMP.ARCHIVO, fields.front().ARCHIVO)
      .tab("Campos", KVXCMP.KVXCMPLLAVE)
      .columns({column("Campo", KVXCMP.NOMBRECAMPO, "@s41"), column("Grupo", KVXCMP.GRUPO, "@s4"),
          column("Rótulo", KVXCMP.SFCPROMPT, "@s20"), flag("Oculto", KVXCMP.SFCNV),
          flag("Desact.", KVXCMP.SFCNC), flag("Al cambiar", KVXCMP.SFCNM),
          flag("Opcional", KVXCMP.SFCNR), flag("Obligatorio", KVXCMP.SFCSR)})
      .editedBy([names] { editFieldRight(join(names, "|")); }, ":4")
      .pane("?SHEET4");
}

}  // namespace

void KVX045(const KVXQUEUECTL& controls, const KVXQUEUECMP& fields) {
  SiblingList window({.id = kSecurityDefinition, .caption = "Definición de seguridad"});
  // Copied, because Guard::admit() writes this global for whatever window it gates, while the
  // lists must stay with the procedure chosen at the start.
  const std::string procedure = KVX::PROCESO;
  Text effect("LOC:EFECTO", 22);

  Controls parts{label("Procedimiento " + procedure),
      beside(
          {windowRights(window, procedure), controlRights(window, procedure, controls, effect)})};
  // A window that recorded no fields has no table to show, and gets only the upper pair of lists.
  if (!fields.empty()) {
    parts.push_back(
        beside({tableRights(window, fields.front().ARCHIVO), fieldRights(window, fields)}));
  }
  window.layout(std::move(parts));
  window.run();
}

}  // namespace tq
