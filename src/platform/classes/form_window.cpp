#include "platform/classes/form_window.h"

#include <map>

#include "platform/runtime/message.h"

namespace tq {
namespace {

/// The record that each form last saved on this thread.
thread_local std::map<std::string, Record> history;

}  // namespace

FormWindow::FormWindow(Table& table, const FormIdentity& identity)
    : Window({identity.id, identity.caption, identity.help}),
      okButton(button("?OK", identity.mnemonics ? "&Aceptar" : "Aceptar", "Aceptar.ICO")),
      table_(table),
      historyKey_(identity.historyKey),
      received_(table.record()) {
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

void FormWindow::describe(const Key& key, FieldList codes) {
  describe([&key, fields = fieldsOf(codes)] { key.readValues(valuesOf(fields)); });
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

void FormWindow::prepare() {
  if (request() == Request::Insert) {
    for (const auto& step : priming_) step();
  }
  refresh();
}

void FormWindow::load() { opened_ = table_.record(); }

void FormWindow::refresh() {
  for (const auto& step : descriptions_) step();
}

void FormWindow::shown() {
  // Without the right to press OK, the record is only shown.
  if (request() != Request::Delete || !okButton.isAvailable()) return;
  close(remove() ? Response::Completed : Response::Cancelled);
}

bool FormWindow::remove() {
  if (!confirmsDelete()) return false;
  table_.restore(received_);
  return attempt(
      "No se borró el registro.", [&] { table_.remove(received_); }, &table_);
}

bool FormWindow::write() {
  refresh();
  for (const auto& step : beforeSave_) {
    if (!step()) return false;
  }
  request() == Request::Insert ? table_.insert() : table_.update(received_);
  return true;
}

void FormWindow::complete() {
  if (!edits()) return close(Response::Cancelled);
  if (!acceptAll()) return;
  bool written = false;
  attempt(
      "No se guardó el registro.", [&] { written = write(); }, &table_);
  if (!written) return;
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
