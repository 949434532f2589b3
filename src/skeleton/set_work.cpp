#include "skeleton/set_work.h"

#include "platform/runtime/message.h"
#include "platform/sql/database.h"

namespace tq {

std::string stopText(const sql::Error& error) {
  return error.what() + (" " + error.table + " ") + error.detail;
}

bool orStop(const std::function<void()>& work) {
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

namespace {

enum class Consent { NotNeeded, Given, Withheld };

Consent askToLose(const GeneratedRows& rows) {
  bool exist = false;
  const auto look = [&] {
    exist = rows.table.passThroughFirst(selectWhere(rows.table, rows.condition) + rows.order);
  };
  if (!orStop(look)) return Consent::Withheld;
  if (!exist) return Consent::NotNeeded;
  return confirmed(rows.question, rows.caption, rows.declined) ? Consent::Given : Consent::Withheld;
}

}  // namespace

bool GeneratedRows::exist() const {
  bool exist = true;
  orStop([&] { exist = table.passThroughFirst(selectWhere(table, condition) + order); });
  return exist;
}

bool GeneratedRows::mayGo() const { return askToLose(*this) == Consent::Given; }

void GeneratedRows::erase() const {
  allOrStop([this] { deleteWhere(table, condition); });
}

bool GeneratedRows::regenerate(const std::function<void()>& add) const {
  const Consent consent = askToLose(*this);
  if (consent == Consent::Withheld) return false;
  return allOrStop([&] {
    // Rows that another workstation has made meanwhile were not asked about, so they stay.
    if (consent == Consent::Given) deleteWhere(table, condition);
    add();
  });
}

}  // namespace tq
