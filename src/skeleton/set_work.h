// For work on many rows at once: the generators and the deletion of a programme.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/classes/table.h"
#include "platform/sql/error.h"

namespace tq {

/// The error's text, the table's label between blanks, and the driver's text.
std::string stopText(const sql::Error& error);

/// Runs `work`. If the database fails, shows the stop message and answers false.
bool orStop(const std::function<void()>& work);

/// The same in one transaction: after a failure every row is as it was. `work` must ask nothing.
bool allOrStop(const std::function<void()>& work);

/// Asks, with OK and No, before rows are destroyed. After No it shows `declined` and answers false.
bool confirmed(
    const std::string& question, const std::string& caption, const std::string& declined);

/// The pass-through query for the rows of a table that meet a condition.
std::string selectWhere(const Table& table, const std::string& condition);
void deleteWhere(Table& table, const std::string& condition);

/// Rows that a generator has made, and what the user is asked before they are lost.
/// Every failure shows the stop message and leaves them as they were.
struct GeneratedRows {
  /// Whether there are any. A failure shows the stop message and answers true, so nothing is made
  /// over rows that may be there.
  bool exist() const;
  /// Whether the row that they hang from is there. A failure shows the stop message and answers
  /// false, so nothing is made.
  bool ownerExists() const;
  enum class Consent { NotNeeded, Given, Withheld };
  /// Asks if there are any: NotNeeded if there are none.
  Consent ask() const;
  /// As ask(), but empty where the look for them failed, after the stop message.
  std::optional<Consent> askIfFound() const;
  /// True only if there are such rows and the user agrees to lose them.
  bool mayGo() const { return ask() == Consent::Given; }
  /// In the transaction of the write that takes their owner, with what ask() answered before it:
  /// erases them if the user agreed. Where there were none to ask about and another workstation
  /// has made some since, the write is refused, so that the user is asked when it is tried again.
  void eraseWithTheWrite(Consent consent) const;
  void erase() const;
  /// Asks if there are any; then erases them and runs `add`, in one transaction. False if nothing
  /// was written.
  bool regenerate(const std::function<void()>& add) const;
  /// Asks as regenerate() does, and answers what it would write, which asks nothing: so that it
  /// can go in one transaction with other writes. Empty if the user keeps the rows, or if their
  /// owner is not there.
  std::function<void()> regeneration(const std::function<void()>& add) const;
  /// What that write does, with what ask() answered before it, in the caller's transaction.
  void replace(Consent consent, const std::function<void()>& add) const;

  Table& table;
  std::string condition;
  std::string order = {};
  std::string question;
  std::string caption;
  std::string declined;
  /// The row that they hang from, by a key's values. A regeneration neither asks nor writes while
  /// it is not there; in its own transaction it looks again, and then erases only what the user
  /// agreed to lose.
  const Key* owner = nullptr;
  Record ownerKey = {};

 private:
  /// Whether there are any; nothing if the query failed, after the stop message.
  std::optional<bool> look() const;
  bool ownerIsThere() const;
};

}  // namespace tq
