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

bool confirmed(const std::string& question, const std::string& caption,
               const std::string& declined) {
  if (message(question, caption, Icon::Exclamation, {Answer::Ok, Answer::No}) == Answer::Ok)
    return true;
  message(declined, "Proceso no Continuado", Icon::Information);
  return false;
}

}  // namespace tq
