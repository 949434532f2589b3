/*
 * Runs database work so that its failure is shown to the user, and lets generated rows be replaced
 * only with consent. The question comes before the transaction, and the Consent it yields is
 * carried into the write. eraseWithTheWrite and replace run in the caller's transaction and let
 * errors out, so that the caller can undo the whole write.
 */
#include "skeleton/set_work.h"

#include "platform/runtime/message.h"
#include "platform/sql/database.h"

namespace tq {

std::string stopText(const sql::Error& error) {
  return error.what() + (" " + error.table + " ") + error.detail;
}

bool orStop(const std::function<void()>& work) {
  // Only sql::Error becomes a message; any other exception goes on to the caller.
  try {
    work();
    return true;
  } catch (const sql::Error& error) {
    stop(stopText(error));
    return false;
  }
}

bool allOrStop(const std::function<void()>& work) {
  return orStop([&] {
    // When the work throws, the transaction is destroyed before orStop's handler shows the
    // message, so it is not held open while the user reads.
    sql::Transaction transaction;
    work();
    transaction.commit();
  });
}

bool confirmed(
    const std::string& question, const std::string& caption, const std::string& declined) {
  if (message(question, caption, Icon::Exclamation, {Answer::Ok, Answer::No}) == Answer::Ok)
    return true;
  message(declined, "Proceso no Continuado", Icon::Information);
  return false;
}

std::string selectWhere(const Table& table, const std::string& condition) {
  return " SELECT * FROM " + table.label() + "  WHERE " + condition;
}

void deleteWhere(Table& table, const std::string& condition) {
  table.passThrough(" DELETE FROM " + table.label() + "  WHERE " + condition);
}

std::optional<bool> GeneratedRows::look() const {
  bool found = false;
  if (!orStop([&] { found = table.passThroughFirst(selectWhere(table, condition) + order); }))
    return std::nullopt;
  return found;
}

bool GeneratedRows::exist() const { return look().value_or(true); }

std::optional<GeneratedRows::Consent> GeneratedRows::askIfFound() const {
  const std::optional<bool> found = look();
  if (!found) return std::nullopt;
  if (!*found) return Consent::NotNeeded;
  return confirmed(question, caption, declined) ? Consent::Given : Consent::Withheld;
}

GeneratedRows::Consent GeneratedRows::ask() const {
  return askIfFound().value_or(Consent::Withheld);
}

void GeneratedRows::eraseWithTheWrite(Consent consent) const {
  if (consent == Consent::Given) return deleteWhere(table, condition);
  if (consent == Consent::NotNeeded && table.passThroughFirst(selectWhere(table, condition)))
    throw sql::Error(sql::Fault::ChangedElsewhere);
}

void GeneratedRows::erase() const {
  allOrStop([this] { deleteWhere(table, condition); });
}

bool GeneratedRows::regenerate(const std::function<void()>& add) const {
  const std::function<void()> write = regeneration(add);
  // An empty function stands for a refusal or a missing owner, and then no transaction is begun.
  return write && allOrStop(write);
}

bool GeneratedRows::ownerIsThere() const { return owner == nullptr || isThere(*owner, ownerKey); }

bool GeneratedRows::ownerExists() const {
  bool there = false;
  return orStop([&] { there = ownerIsThere(); }) && there;
}

std::function<void()> GeneratedRows::regeneration(const std::function<void()>& add) const {
  if (!ownerExists()) return {};
  const Consent consent = ask();
  if (consent == Consent::Withheld) return {};
  // The function may outlive this object, hence the copy. Its condition and owner key stay those
  // that the user was asked about, while its table still refers to the shared buffer.
  return [rows = *this, consent, add] { rows.replace(consent, add); };
}

void GeneratedRows::replace(Consent consent, const std::function<void()>& add) const {
  // Rows that another workstation has made meanwhile were not asked about, so they stay.
  if (consent == Consent::Given) deleteWhere(table, condition);
  // Nor is anything made for an owner that another workstation has deleted since.
  if (ownerIsThere()) add();
}

}  // namespace tq
