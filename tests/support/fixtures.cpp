/*
 * Puts a test on a scratch database with a fixed clock and gives it shortcuts for rights,
 * variables and the audit log. The rights helpers write plain SQL into the KVX tables on the
 * test's own connection, while the windows run on the thread of `user`. The last helpers read
 * rights back through the windows themselves, by driving `user`.
 */
#include "support/fixtures.h"

#include "platform/tqlq/tqlq.h"

namespace tq::test {

// The database is made and signed in before the body runs, so the clock is not yet fixed while
// that happens.
DatabaseTest::DatabaseTest(ScratchDatabase::Content content) : database(dialectUnderTest, content) {
  setClock([] { return Moment{*dayNumber({2024, 3, 5}), timeOfDay(10, 30)}; });
}

// The body runs before `database` is destroyed, so the connection is given up before its file or
// server database goes.
DatabaseTest::~DatabaseTest() {
  setClock({});
  sql::useDatabase({});
}

// Deletes the old row first, so a later call replaces an earlier one. "AM" gives the flags 1, 1,
// 1, 0, 0: let in, add, modify, no delete, no view only.
void WindowTest::setRights(const std::string& procedure, const std::string& letters) {
  const auto has = [&](char letter) {
    return letters.find(letter) != std::string::npos ? ", 1" : ", 0";
  };
  execute("DELETE FROM KVXPRO WHERE PROCESO = " + FNSQLFMT(procedure) +
          "; INSERT INTO KVXPRO VALUES ('TQCO4', " + FNSQLFMT(procedure) + ", 'ADM', " +
          (letters == "-" ? "0" : "1") + has('A') + has('M') + has('B') + has('V') + ")");
}

void WindowTest::restrictControl(
    const std::string& procedure, const std::string& control, const std::string& effect) {
  // "2D" is split into '2' and 'D'. An empty `effect` makes substr(1) throw std::out_of_range.
  execute("INSERT INTO KVXCTL VALUES ('TQCO4', " + FNSQLFMT(procedure) + ", " + FNSQLFMT(control) +
          ", 'ADM', " + FNSQLFMT(effect.substr(0, 1)) + ", " + FNSQLFMT(effect.substr(1)) + ")");
}

void WindowTest::restrictField(
    const std::string& table, const std::string& field, const std::string& flags) {
  // `flags` goes in unquoted, as the assignment list of the UPDATE.
  execute("UPDATE KVXARC SET SFLSEGC = 1 WHERE ARCHIVO = " + FNSQLFMT(table) +
          "; INSERT INTO KVXCMP (ARCHIVO, NOMBRECAMPO) VALUES (" + FNSQLFMT(table) + ", " +
          FNSQLFMT(field) + "); UPDATE KVXCMP SET " + flags +
          " WHERE NOMBRECAMPO = " + FNSQLFMT(field));
}

void WindowTest::setVariable(const std::string& name, const std::string& value) {
  execute("DELETE FROM VSV WHERE VARIABLE = " + FNSQLFMT(name) +
          "; INSERT INTO VSV (VARIABLE, VALOR) VALUES (" + FNSQLFMT(name) + ", " + FNSQLFMT(value) +
          ")");
}

Lines WindowTest::auditTrail() {
  return query("SELECT ARCHIVO, ACCION FROM KVXLOG ORDER BY CNSLOG");
}

std::vector<std::string> WindowTest::auditImages() {
  std::vector<std::string> images;
  // Reads the raw bytes, because query() would reshape values that look like dates or end in ".0".
  sql::connection().runText("SELECT IMAGEN FROM KVXLOG ORDER BY CNSLOG",
      [&](const sql::Row& row) { images.push_back(row.bytes(0)); });
  return images;
}

Lines WindowTest::controlsUnderRights() {
  return offeredInSecurityWindow("?Insert:2", "?KVXCTL:NOMBRECONTROL");
}
Lines WindowTest::fieldsUnderRights() {
  return offeredInSecurityWindow("?Insert:4", "?KVXCMP:NOMBRECAMPO");
}

Lines WindowTest::offeredInSecurityWindow(
    const std::string& insertButton, const std::string& dropList) {
  user.key(key::Alt + key::F12);
  user.answer("?Yes");
  Lines names;
  // A window without such rights lacks the insert button, and the result stays empty.
  if (findControl(user.window().body, insertButton) != nullptr) {
    user.press(insertButton);
    names = user.control(dropList).choices;
    // Cancel drops the record just begun, so that looking leaves the rights as they were.
    user.press("?Cancel");
  }
  user.press("?Close");
  return names;
}

}  // namespace tq::test
