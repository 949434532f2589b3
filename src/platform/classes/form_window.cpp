#include "platform/classes/form_window.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/classes/relations.h"
#include "platform/runtime/message.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

/// The record that each form last saved on this thread.
thread_local std::map<std::string, Record> history;

thread_local std::pair<Table*, Fields> primedForInsert;

thread_local AlongWithTheWrite::Steps alongWithTheWrite;

/// A control in which the user can type or choose the value of its field.
bool takesTyping(const Control& control) {
  return control.kind() >= Kind::Entry && control.kind() < Kind::Button &&
         !control.node().look.readOnly;
}

}  // namespace

PrimedForInsert::PrimedForInsert(Table& table, Fields fields)
    : earlier_(std::exchange(primedForInsert, {&table, std::move(fields)})) {}

PrimedForInsert::~PrimedForInsert() { primedForInsert = std::move(earlier_); }

AlongWithTheWrite::AlongWithTheWrite(
    Table& table, std::function<void()> step, std::function<bool()> ask)
    : earlier_(std::exchange(alongWithTheWrite, {&table, std::move(ask), std::move(step)})) {}

AlongWithTheWrite::~AlongWithTheWrite() { alongWithTheWrite = std::move(earlier_); }

FormWindow::FormWindow(Table& table, const FormIdentity& identity)
    : Window({identity.id, identity.caption, identity.help}),
      okButton(button("?OK", identity.mnemonics ? "&Aceptar" : "Aceptar", "Aceptar.ICO")),
      table_(table),
      historyKey_(identity.historyKey),
      received_(table.record()) {
  const auto [primedTable, primedFields] = std::exchange(primedForInsert, {});
  listPrimed_ = primedTable == &table;
  if (listPrimed_) {
    callerPrimed_ = primedFields;
  } else {
    // Called by other code, a new row takes its link from the row that owns it, as a list of the
    // owner's rows would have primed it.
    for (const Relation* relation : table.parents()) {
      using Rule = Relation::Rule;
      if (relation->rule == Rule::Owned || relation->rule == Rule::Attached)
        owners_.push_back(relation);
    }
  }
  // Only the next form: those that it opens in turn write other rows.
  auto [alongTable, alongAsk, alongStep] = std::exchange(alongWithTheWrite, {});
  if (alongTable == &table) {
    if (alongAsk) callerAsks_.push_back(std::move(alongAsk));
    withTheWrite_.push_back(std::move(alongStep));
  }
  closeButton.named("?Cancel")
      .text(identity.mnemonics ? "&Cancelar" : "Cancelar")
      .icon("cancelar.ico");
  okButton.onPress([this] { complete(); }).ignoresTyping();
  footer({okButton, closeButton, helpButton}, okButton);
}

void FormWindow::tab(std::string title, Controls controls) {
  tabs_.push_back(tq::tab(std::move(title), std::move(controls)));
  Controls parts = heading_;
  parts.push_back(sheet("?CURRENTTAB", tabs_));
  layout(std::move(parts));
}

void FormWindow::belongsTo(const Relation& relation) {
  if (!listPrimed_ && std::find(owners_.begin(), owners_.end(), &relation) == owners_.end())
    owners_.push_back(&relation);
}

void FormWindow::describe(const Key& key, FieldList codes) {
  describe([&key, fields = fieldsOf(codes)] { readDescribed(key, valuesOf(fields)); });
}

std::string FormWindow::actionMessage(std::string_view inserting, std::string_view changing) const {
  if (request() == Request::View) return "View Record";
  if (!edits()) return {};
  return std::string(request() == Request::Insert ? inserting : changing);
}

Response FormWindow::call(const Procedure& procedure, Request request) {
  const KeptRecord typedWork(table_);
  return Window::call(procedure, request);
}

// A new record starts clear but for what the caller set: whatever was read last belongs to
// another row.
void FormWindow::prepare() {
  if (request() == Request::Insert) {
    requireKeyLinks();
    const Record fromCaller = table_.project(received_, callerPrimed_);
    table_.clear();
    for (std::size_t index = 0; index < callerPrimed_.size(); ++index) {
      callerPrimed_[index]->set(fromCaller[index]);
    }
    for (const Relation* owner : owners_) linkToOwner(*owner);
    for (const auto& step : priming_) step();
  }
  refresh();
}

// The owner of a new row is the row that the caller left current in the owner's table, whatever
// the form's own buffer held last. Where that table is clear, the link that the caller set names
// it, and the form reads it, as the owner's list would have left it. A link that the user types is
// the user's to choose: it keeps only what names the current row.
void FormWindow::linkToOwner(const Relation& relation) {
  const Record current = valuesOf(relation.key.components());
  Record link = table_.project(received_, relation.fields);
  if (types(relation.fields)) {
    if (namesNothing(link) || link != current) return;
  } else if (!hasBlankPart(current)) {
    link = current;
  } else if (!namesNothing(link)) {
    // A code that is not on file leaves the owner clear, and the save names it.
    relation.key.readValues(link);
  }
  if (namesNothing(link)) return;
  for (std::size_t index = 0; index < link.size(); ++index)
    relation.fields[index]->set(link[index]);
}

bool FormWindow::types(const Fields& fields) const {
  const auto controlsFor = [&](const Control& control) {
    return takesTyping(control) &&
           std::find(fields.begin(), fields.end(), control.field()) != fields.end();
  };
  const Controls all = controls();
  return std::any_of(all.begin(), all.end(), controlsFor);
}

// A new row is found by its key, and a blank code names no parent: where the caller fixes a part
// of the key that names one, the row needs it, as it would need it typed. A part that the form
// shows without a prompt, and one that it does not show, its insert refuses by naming the parent.
void FormWindow::requireKeyLinks() {
  const Fields key = table_.uniqueKey().components();
  const auto linksInKey = [&](const Field* field) {
    if (std::find(key.begin(), key.end(), field) == key.end()) return false;
    return std::any_of(table_.parents().begin(), table_.parents().end(), [&](const Relation* each) {
      return std::find(each->fields.begin(), each->fields.end(), field) != each->fields.end();
    });
  };
  for (const Control& control : controls()) {
    const bool fixed = control.kind() < Kind::Entry || control.node().look.readOnly;
    if (fixed && !control.node().look.prompt.empty() && control.field() != nullptr &&
        linksInKey(control.field())) {
      control.required();
    }
  }
}

void FormWindow::load() {
  opened_ = table_.record();
  // The cursor starts in the first field, though a lookup button may come before it in Tab order.
  const Controls all = controls();
  const auto first = std::find_if(all.begin(), all.end(),
      [](const Control& control) { return takesTyping(control) && control.node().reachable(); });
  if (!focused() && first != all.end()) focus(*first);
  if (request() != Request::Change && request() != Request::Delete) return;
  const KeptRecord kept(table_);
  storedAtOpen_ = table_.uniqueKey().readValues(keyOf(received_));
}

Record FormWindow::keyOf(const Record& record) const {
  return table_.project(record, table_.uniqueKey().components());
}

/// What the form was given may never have been on file: that is no other workstation's doing.
void FormWindow::requireStored() const {
  if (storedAtOpen_) return;
  const KeptRecord kept(table_);
  if (!table_.uniqueKey().readValues(keyOf(received_))) {
    throw sql::Error(sql::Fault::NeverStored, named(table_, keyOf(received_)));
  }
}

// All that the save's own transaction will refuse, and the form can see now: nobody is asked
// about the rows that would follow a save that cannot be made. The transaction looks again.
std::optional<FormWindow::Refusal> FormWindow::refuseWhatIsKnown() const {
  if (request() != Request::Insert) {
    requireStored();
    table_.requireAsRead(received_);
  }
  const Record key = keyOf(table_.record());
  if (request() == Request::Insert || key != keyOf(received_)) {
    const KeptRecord kept(table_);
    if (table_.uniqueKey().readValues(key)) throw sql::Error(sql::Fault::DuplicateKey);
  }
  checkReferences();
  requireParents(table_, request() == Request::Insert ? nullptr : &received_);
  for (const auto& step : refusals_) {
    if (std::optional<Refusal> refusal = step()) return refusal;
  }
  return std::nullopt;
}

void FormWindow::refresh() {
  for (const auto& step : descriptions_) step();
}

void FormWindow::shown() {
  // Without the right to press OK, the record is only shown.
  if (request() != Request::Delete || !okButton.isAvailable()) return;
  close(remove() ? Response::Completed : Response::Cancelled);
}

bool FormWindow::remove() {
  if (!askAll()) return false;
  if (!confirmsDelete()) return false;
  table_.restore(received_);
  return attempt(
      "No se borró el registro.",
      [&] {
        requireStored();
        sql::Transaction transaction;
        table_.remove(received_);
        written();
        for (const auto& step : withTheWrite_) step();
        transaction.commit();
      },
      &table_);
}

bool FormWindow::askAll() const {
  const auto answered = [](const auto& question) { return question(); };
  return std::all_of(asks_.begin(), asks_.end(), answered) &&
         std::all_of(callerAsks_.begin(), callerAsks_.end(), answered);
}

bool FormWindow::write() {
  refresh();
  for (const auto& step : beforeSave_) {
    if (!step()) return false;
  }
  std::optional<Refusal> refusal;
  if (!asks_.empty() || !callerAsks_.empty()) refusal = refuseWhatIsKnown();
  if (!refusal) {
    if (!askAll()) return false;
    refusal = writeInTransaction();
  }
  if (!refusal) return true;
  // The transaction is over: none waits for the user.
  message(refusal->text, refusal->caption, refusal->icon);
  return false;
}

std::optional<FormWindow::Refusal> FormWindow::writeInTransaction() {
  sql::Transaction transaction;
  if (request() != Request::Insert) requireStored();
  checkReferences();
  for (const auto& step : refusals_) {
    if (std::optional<Refusal> refusal = step()) return refusal;
  }
  request() == Request::Insert ? table_.insert() : table_.update(received_);
  written();
  for (const auto& step : withTheWrite_) step();
  // What follows the row, as it now is, must agree with it.
  if (request() == Request::Change) requireChildren(table_, received_);
  transaction.commit();
  return std::nullopt;
}

bool FormWindow::changedHere(const Field& field) const {
  if (request() == Request::Insert) return true;
  const Fields& fields = table_.fields();
  const auto place = std::find(fields.begin(), fields.end(), &field);
  return place == fields.end() || field.value() != received_[place - fields.begin()];
}

/// Another window may have renamed or deleted, since the form set it, the row that a lookup
/// names; the rows that the table's relations name, the table's own writes look for.
/// A blank code names nothing, and a code that the form left as it was read is not its to judge.
void FormWindow::checkReferences() const {
  for (const auto& [field, table, exists] : references_) {
    if (field->blank() || !changedHere(*field)) continue;
    if (!exists()) throw sql::Error(sql::Fault::MissingReference, named(*table, {field->value()}));
  }
}

void FormWindow::complete() {
  if (!edits()) return close(Response::Cancelled);
  if (!acceptAll()) return;
  // A save that fails leaves the record as the user typed it, so that the next one starts afresh.
  const Record typed = table_.record();
  bool written = false;
  attempt(
      "No se guardó el registro.", [&] { written = write(); }, &table_);
  if (!written) {
    table_.restore(typed);
    touch();
    return;
  }
  history[identity().id] = table_.record();
  close(Response::Completed);

  const KeptRecord saved(table_);
  for (const auto& step : afterSave_) step();
}

void FormWindow::cancel() {
  if (confirmsCancel_ && hasUnsavedWork() &&
      !agreesTo("¿Desea descartar los cambios?", identity().caption)) {
    return;
  }
  Window::cancel();
}

void FormWindow::finish() {
  if (response() != Response::Completed) table_.restore(received_);
}

bool FormWindow::hasUnsavedWork() const {
  return edits() && (table_.record() != opened_ || (focused() && focused()->node().typed));
}

bool FormWindow::takeKey(int code) {
  if (code != historyKey_) return false;
  recallHistory();
  return true;
}

void FormWindow::recallHistory() {
  const auto saved = history.find(identity().id);
  if (saved == history.end() || !focused()) return;
  const Control control = *focused();
  Field* field = control.field();
  if (field == nullptr || field->table() != &table_ || control.node().look.readOnly) return;
  enter(control, table_.project(saved->second, {field}).front());
}

}  // namespace tq
