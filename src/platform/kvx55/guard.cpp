/*
 * Applies the security library's answers to one window. The gate comes first and keeps the rights
 * that the list step reads later. The control and field steps hide, disable or relabel controls,
 * and record the names that the security-definition window will offer. The list step looks at
 * which buttons ended up hidden, so it depends on the control step. Answers arrive as text with
 * flags at fixed places and are read by position.
 */
#include "platform/kvx55/guard.h"

#include <algorithm>

#include "platform/dv55/globals.h"
#include "platform/kvx55/help.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

constexpr const char* kLibrary = "TQCO4";

/// The one-character flags that end an answer of the security library.
std::string_view lastFlags(const std::string& answer, std::size_t count) {
  // The answer must hold at least `count` characters, or substr() throws. The view points into the
  // answer, so the string must outlive it.
  return std::string_view(answer).substr(answer.size() - count);
}

/// SFLSEGT: every form of the table closes as soon as it opens.
bool closesItsForms(const Table& table) {
  return lastFlags(LEERSFL(table.label(), 0), 3)[2] == '1';
}

}  // namespace

bool formAdmits(const std::string& procedure, const Table& table) {
  return O_VERIFI(KVX::USUARIO, KVX::APLICACION, procedure) && !closesItsForms(table);
}

bool Guard::admit() {
  KVX::PROCESO = window_.identity().id;
  if (!O_VERIFI(KVX::USUARIO, KVX::APLICACION, window_.identity().id)) return false;
  // Copied, because the next O_VERIFI() call, for whatever procedure, overwrites these globals.
  rights_ = {KVX::A_ADI != 0, KVX::A_MOD != 0, KVX::A_BOR != 0, KVX::A_VERONLY != 0};
  return true;
}

/// The window's entries and buttons. Those named in the control order come first, in that order.
Controls Guard::managedControls() const {
  Controls managed;
  for (const std::string& name : controlOrder_) managed.push_back(window_[name]);
  for (const Control& control : window_.controls()) {
    if ((control.kind() == Kind::Entry || control.kind() == Kind::Button) &&
        std::find(managed.begin(), managed.end(), control) == managed.end()) {
      managed.push_back(control);
    }
  }
  return managed;
}

void Guard::applyControlRights() {
  const std::string& procedure = window_.identity().id;
  const bool defined = LEERSPR(KVX::APLICACION, procedure).starts_with('1');
  for (const Control& control : managedControls()) {
    // Recorded even when the procedure has no control rights yet, since defineSecurity() hands
    // this list to the window where they are first given.
    controls_.push_back({control.name()});
    if (!defined) continue;
    const std::string answer = LEERSCC(KVX::APLICACION, procedure, control.name(), KVX::GRUPO);
    const char SCCNOEJEC = answer[0];
    const std::string SCCVER = answer.substr(1);
    // "1D" disables the control and "1O" hides it. "2D" disables it only while a record is being
    // changed, and "2" followed by a blank does nothing.
    if (SCCNOEJEC == '1') {
      sameWord(SCCVER, "D") ? control.disableByRights() : control.hideByRights();
    } else if (SCCNOEJEC == '2' && window_.request() == Request::Change && !isBlank(SCCVER)) {
      control.disableByRights();
    }
  }
}

// The action buttons of a window are judged together: one that is hidden, for whatever reason,
// switches its action off in every list, and takes every right-click menu with it.
void Guard::applyListRights(std::list<Browse>& lists) const {
  for (const Request request : {Request::Insert, Request::Change, Request::Delete}) {
    bool anyHidden = false;
    for (const Browse& list : lists) {
      if (!list.hasActions()) continue;
      // With a rights sum of 0 no button is hidden here, yet the loop below still removes the
      // menus, because allows() is false for all three requests.
      if (rights_.any() && !rights_.allows(request)) list.buttonFor(request).hideByRights();
      anyHidden = anyHidden || list.buttonFor(request).isHidden();
    }
    // This needs a second pass: a button found hidden in the last list must also switch off the
    // action in the first.
    for (Browse& list : lists) {
      if (!list.hasActions()) continue;
      if (anyHidden) list.switchOff(request);
      if (anyHidden || !rights_.allows(request)) list.removeMenu();
    }
  }
}

bool Guard::applyFieldRights(const Table& table) {
  Controls fields = managedControls();
  std::erase_if(fields, [&](const Control& control) {
    return control.kind() != Kind::Entry || control.field()->table() != &table;
  });
  // Recorded before the returns below, so the security-definition window can offer these fields
  // even while field rights are off.
  for (const Control& field : fields) fields_.push_back({field.name(), table.label()});

  const std::string answer = LEERSFL(table.label(), 0);
  const std::string_view flags = lastFlags(answer, 3);
  const bool SFLSEGC = flags[0] == '1';
  const bool SFLSEGU = flags[1] == '1';
  const bool SFLSEGT = flags[2] == '1';
  if (SFLSEGT) return false;
  if (!SFLSEGC) return true;
  for (const Control& field : fields) {
    applyFieldRight(field, LEERSFC(table.label(), field.name(), SFLSEGU ? KVX::GRUPO : ""));
  }
  return true;
}

void Guard::applyFieldRight(const Control& field, const std::string& answer) const {
  // The order is that in which LEERSFC() writes its flags, so the two must change together. An
  // answer ending in "00010" has only SFCNV set, and the field is hidden.
  enum Flag { SFCNC, SFCNR, SFCSR, SFCNV, SFCNM, kCount };
  const auto isSet = [&](Flag flag) { return lastFlags(answer, kCount)[flag] == '1'; };

  const std::string SFCPROMPT = clip(cut(answer, 20));
  if (!SFCPROMPT.empty()) field.prompt(SFCPROMPT);
  // A button that fills the field would be a way round the right.
  for (const Control& control : window_.controls()) {
    if (control != field && !control.fills(field)) continue;
    if (window_.request() == Request::Change && isSet(SFCNM)) control.disableByRights();
    if (isSet(SFCNV)) {
      control.hideByRights();
    } else if (isSet(SFCNC)) {
      control.disableByRights();
    }
  }
  // Optional wins: with both SFCNR and SFCSR set, required(false) is called. A field hidden by
  // SFCNV or disabled by SFCNC keeps the setting it had.
  if (!isSet(SFCNV) && !isSet(SFCNC) && (isSet(SFCNR) || isSet(SFCSR))) {
    field.required(!isSet(SFCNR));
  }
}

// True means the key was dealt with, even if the user then cancels or is refused.
bool Guard::takeHotKey(int code) const {
  const std::string& procedure = window_.identity().id;
  if (code == key::Alt + key::F11) {
    O_TRAERTF(replaced(procedure, ":", "_"), KVX::APLICACION, kLibrary, procedure);
    return true;
  }
  if (code != key::Alt + key::F12) return false;
  defineSecurity();
  return true;
}

void Guard::defineSecurity() const {
  const std::string& procedure = window_.identity().id;
  const Answer answer =
      message("Define Seguridad en TQCO4| para el Procedimiento :| ? " + procedure,
          "TQCO4 VERSION " + clip(KVX::CNFOPCION), Icon::Information, {Answer::Yes, Answer::Cancel},
          Answer::Cancel);
  if (answer != Answer::Yes) return;
  // KVX045() learns from this global which procedure to edit, and another window's admit() may
  // have changed it since this one's.
  KVX::PROCESO = procedure;
  if (O_VERIFI(KVX::USUARIO, KVX::APLICACION, kSecurityDefinition)) KVX045(controls_, fields_);
}

}  // namespace tq
