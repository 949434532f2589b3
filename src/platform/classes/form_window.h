#pragma once

#include "platform/classes/window.h"
#include "platform/runtime/message.h"

namespace tq {

struct FormIdentity {
  std::string id;
  std::string caption;
  std::string help = {};
  int historyKey = key::Ctrl + key::Quote;
  bool mnemonics = false;  ///< "&Aceptar" and "&Cancelar", in place of the plain words.
};

/// While it lives, the next form that this thread opens, if it inserts into `table`, keeps these
/// fields as the caller set them and starts the rest of the record clear.
class PrimedForInsert {
 public:
  PrimedForInsert(Table& table, Fields fields);
  ~PrimedForInsert();
  PrimedForInsert(const PrimedForInsert&) = delete;
  PrimedForInsert& operator=(const PrimedForInsert&) = delete;

 private:
  std::pair<Table*, Fields> earlier_;
};

/// While it lives, the next form that this thread opens, if it writes to `table`, runs `step` in
/// the transaction of its insert, change or delete, once the record is written: what the caller
/// keeps in step with the row goes with it or not at all. `ask` runs first, out of any
/// transaction: on insert and change once the form's own steps have completed the record, on delete
/// once the form may delete, before it asks to. It asks what the step needs to know, and answering
/// false keeps the form open, or deletes nothing.
class AlongWithTheWrite {
 public:
  struct Steps {
    Table* table = nullptr;
    std::function<bool()> ask;
    std::function<void()> step;
  };

  AlongWithTheWrite(Table& table, std::function<void()> step, std::function<bool()> ask = {});
  ~AlongWithTheWrite();
  AlongWithTheWrite(const AlongWithTheWrite&) = delete;
  AlongWithTheWrite& operator=(const AlongWithTheWrite&) = delete;

 private:
  Steps earlier_;
};

/// Inserts, changes, deletes or shows the current record of a table, as the request says.
/// It answers completed only when it has written.
class FormWindow : public Window {
 public:
  FormWindow(Table& table, const FormIdentity& identity);

  const Control okButton;

  /// Adds a tab to the form's sheet.
  void tab(std::string title, Controls controls);
  /// Controls above the sheet. Declare them before the first tab.
  void heading(Controls controls) { heading_ = std::move(controls); }
  /// Cancel asks before it discards a changed record.
  void confirmCancel() { confirmsCancel_ = true; }

  /// A new row belongs to the current row of `relation`'s parent, as it does to a parent that
  /// owns its rows (linkToOwner).
  void belongsTo(const Relation& relation);
  /// Gives a new record its defaults. The caller has cleared it and set its range fields.
  void onInsert(std::function<void()> step) { priming_.push_back(std::move(step)); }
  /// Runs before an insert or a change is written. Answering false keeps the form open.
  void beforeSave(std::function<bool()> step) { beforeSave_.push_back(std::move(step)); }
  /// Asks the user about the rows that would follow the save, once the record is complete and
  /// nothing that the form can see refuses it; or the delete, once the form may delete, before it
  /// asks to. Answering false keeps the form open, or deletes nothing.
  void ask(std::function<bool()> question) { asks_.push_back(std::move(question)); }
  /// What a save that its own transaction refused tells the user.
  struct Refusal {
    std::string text;
    std::string caption;
    Icon icon;
  };
  /// Runs in the transaction that writes an insert or a change, before the write, to see the rows
  /// as they are now. A refusal undoes the save; the form shows it and stays open as typed.
  void refuseWithin(std::function<std::optional<Refusal>()> step) {
    refusals_.push_back(std::move(step));
  }
  /// Runs once an insert or a change has been written.
  void afterSave(std::function<void()> step) { afterSave_.push_back(std::move(step)); }
  /// Runs in the transaction of an insert, a change or a delete, once the record is written. What
  /// fails here undoes the write.
  void withTheWrite(std::function<void()> step) { withTheWrite_.push_back(std::move(step)); }
  /// On save, the row of `table` that `field` names must exist, if the form changed the field.
  /// `exists` looks for it inside the save's transaction.
  void reference(const Field& field, const Table& table, std::function<bool()> exists) {
    references_.push_back({&field, &table, std::move(exists)});
  }
  /// Whether the field holds what the form, rather than the stored row, gave it: on insert, all do.
  bool changedHere(const Field& field) const;
  /// Keeps a table's buffer on the row that these fields name (or clear), to show its description.
  void describe(const Key& key, FieldList codes);
  /// Keeps any other description current: `step` runs at the same moments, in declaration order.
  void describe(std::function<void()> step) { descriptions_.push_back(std::move(step)); }

  /// What the form is doing, for its title or its status bar. Blank for a delete, which asks.
  std::string actionMessage(std::string_view inserting, std::string_view changing) const;

  Table& table() const { return table_; }
  /// The record as the form received it.
  const Record& received() const { return received_; }

  Response call(const Procedure& procedure, Request request) override;

 protected:
  void prepare() override;
  void requireKeyLinks();
  void load() override;
  void shown() override;
  bool takeKey(int code) override;
  void refresh() override;
  void cancel() override;
  void finish() override;
  bool hasUnsavedWork() const override;
  /// Runs in the transaction that writes, inserts or deletes the record, once that is done. What
  /// fails here undoes the write.
  virtual void written() {}

 private:
  bool edits() const { return request() == Request::Insert || request() == Request::Change; }
  void complete();
  bool write();
  Record keyOf(const Record& record) const;
  void requireStored() const;
  std::optional<Refusal> refuseWhatIsKnown() const;
  std::optional<Refusal> writeInTransaction();
  bool remove();
  /// The form's questions about the rows that follow its write, then its caller's; false as soon
  /// as one is answered false.
  bool askAll() const;
  void recallHistory();
  void linkToOwner(const Relation& relation);
  bool types(const Fields& fields) const;
  void checkReferences() const;

  struct Reference {
    const Field* field;
    const Table* table;
    std::function<bool()> exists;
  };

  Table& table_;
  int historyKey_;
  bool confirmsCancel_ = false;
  Record received_;
  bool storedAtOpen_ = true;  ///< Whether the row of a change, delete or view was on file.
  Record opened_;             ///< With its defaults: what the user first saw.
  bool listPrimed_ = false;
  Fields callerPrimed_;                  ///< What a list's range set.
  std::vector<const Relation*> owners_;  ///< Otherwise, the rows that own a new one.
  std::vector<Reference> references_;
  Controls heading_;
  Controls tabs_;
  std::vector<std::function<void()>> descriptions_;
  std::vector<std::function<void()>> priming_;
  std::vector<std::function<bool()>> beforeSave_;
  std::vector<std::function<bool()>> asks_;
  std::vector<std::function<bool()>> callerAsks_;
  std::vector<std::function<std::optional<Refusal>()>> refusals_;
  std::vector<std::function<void()>> afterSave_;
  std::vector<std::function<void()>> withTheWrite_;
};

}  // namespace tq
