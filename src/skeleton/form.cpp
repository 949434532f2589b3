/*
 * Ties code fields to their lookup tables, logs what a form writes, and applies field rights ahead
 * of control rights. AuditForm::prepare() takes the tag and the old image that written() logs
 * later, so it has to run first.
 */
#include "skeleton/form.h"

#include <algorithm>

#include "platform/dv55/globals.h"
#include "platform/runtime/text.h"
#include "platform/tqcomun/tqcomun.h"

namespace tq {

Lookup& LightForm::lookup(
    Field& code, const std::string& buttonName, const Key& key, Procedure list) {
  const Controls all = controls();
  const bool described = std::any_of(all.begin(), all.end(), [&](const Control& control) {
    return control.kind() == Kind::Display && control.field()->table() == &key.table();
  });
  if (described && key.components().size() == 1) describe(key, {code});
  // A list never moves its elements, and the handlers that a Lookup registers hold its address.
  return lookups_.emplace_back(*this, (*this)[code], (*this)[buttonName], key, std::move(list));
}

Lookup& LightForm::lookupInCodeTable(
    Field& code, const std::string& buttonName, std::function<std::string()> index) {
  // Every window of the process writes GLO::INDICEMTD, so it is set anew each time.
  return lookup(code, buttonName, MTD.MTDLLAVE, COMUN::BRWMTD).prime([index = std::move(index)] {
    MTD.INDICE = GLO::INDICEMTD = index();
  });
}

void AuditForm::prepare() {
  auditTag_ = cut(LEERSFL(table().label(), 0), 18);
  // An insert has no earlier row: its image stays empty and is logged as blanks.
  if (request() != Request::Insert) beforeImage_ = table().image();
  LightForm::prepare();
}

void AuditForm::written() {
  // Inserts and deletes always count as changed; a change counts only if the record differs from
  // the one received.
  const bool changed = request() != Request::Change || table().record() != received();
  if (!changed || isBlank(auditTag_)) return;
  const auto log = [this](std::string HL, std::uint8_t action) {
    HL.resize(kAuditImageSize, ' ');
    const Moment moment = now();
    MAKELOG(auditTag_, table().label(), HL, action, KVX::USUARIO, moment.day, moment.time);
  };
  log(beforeImage_, kBeforeImage);
  log(table().image(), static_cast<std::uint8_t>(request()));
}

bool FullForm::applyRights() {
  return guard().applyFieldRights(table()) && AuditForm::applyRights();
}

}  // namespace tq
