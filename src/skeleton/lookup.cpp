#include "skeleton/lookup.h"

#include <utility>

namespace tq {

bool FollowedFields::isAsRead() const {
  return form_.request() == Request::Change && code_.table() == &form_.table() &&
         asRead(code_) == code_.value();
}

Value FollowedFields::asRead(Field& field) const {
  return form_.table().project(form_.received(), {&field}).front();
}

void FollowedFields::giveBackIfAsRead() {
  givenBack_.clear();
  if (!isAsRead()) return;
  for (const auto& [field, left] : followed_) {
    if (field->value() != left) continue;
    field->set(asRead(*field));
    givenBack_.push_back(field);
  }
  followed_.clear();
}

void FollowedFields::follow(const std::function<void()>& steps, bool chosen) {
  const Fields& fields = form_.table().fields();
  const Record before = form_.table().record();
  steps();
  for (std::size_t index = 0; index < fields.size(); ++index) {
    Field* field = fields[index];
    if (field == &code_ || field->value() == before[index]) continue;
    std::erase_if(followed_, [field](const auto& each) { return each.first == field; });
    followed_.emplace_back(field, field->value());
  }
  if (chosen || !isAsRead()) return;
  // What followed from another code, and the steps would make otherwise, is as it was read.
  for (Field* field : std::exchange(givenBack_, {})) {
    field->set(asRead(*field));
    std::erase_if(followed_, [field](const auto& each) { return each.first == field; });
  }
}

Lookup::Lookup(
    FormWindow& form, const Control& entry, const Control& button, const Key& key, Procedure list)
    : form_(form),
      entry_(entry),
      key_(key),
      list_(std::move(list)),
      followed_(form, *entry.field()) {
  entry.check([this] { return check(); });
  button.serves(entry).onPress([this] {
    const Before before = remember();
    primeKey();
    if (choose() || settleUnchosen()) entry_.settle();
    if (afterButton_) afterButton_();
    keepUnderRights(before);
  });
  form.reference(*entry.field(), key.table(), [this] { return exists(); });
}

Lookup& Lookup::prime(std::function<void()> step) {
  prime_ = std::move(step);
  return *this;
}

Lookup& Lookup::then(std::function<void(Outcome)> step) {
  then_ = std::move(step);
  return *this;
}

Lookup& Lookup::afterButton(std::function<void()> step) {
  afterButton_ = std::move(step);
  return *this;
}

/// The code before the user edited it, though it may already hold what was typed.
Lookup::Before Lookup::remember() const {
  Before before{entry_.node().lastGood.value_or(entry_.field()->value()), {}};
  for (const Control& control : form_.controls()) {
    Field* field = control.field();
    if (field != nullptr && field != entry_.field() && control.isUnderRights())
      before.underRights.emplace_back(field, field->value());
  }
  return before;
}

/// Choosing again under the same code must not be a way round a right.
void Lookup::keepUnderRights(const Before& before) const {
  if (entry_.field()->value() != before.code) return;
  for (const auto& [field, value] : before.underRights) field->set(value);
}

void Lookup::primeKey() const {
  key_.table().clear();
  if (prime_) prime_();
  key_.components().back()->set(entry_.field()->value());
}

// A blank code names nothing, even where a row has a blank key: a required one has to be chosen.
bool Lookup::check() const {
  const Before before = remember();
  followed_.giveBackIfAsRead();
  primeKey();
  bool accepted = false;
  if (entry_.field()->blank()) {
    accepted = entry_.isRequired() ? choose() : finish(Outcome::Blank);
  } else {
    accepted = key_.fetch() ? finish(Outcome::Found) : choose();
  }
  keepUnderRights(before);
  return accepted;
}

/// A list closed without a choice leaves the code as it was typed. If that code is good, it is
/// taken now, with all that follows from it, and not at OK after the fields that it fills have
/// been typed over.
bool Lookup::settleUnchosen() const {
  if (!entry_.node().lastGood) return false;
  followed_.giveBackIfAsRead();
  primeKey();
  if (entry_.field()->blank()) return !entry_.isRequired() && finish(Outcome::Blank);
  return key_.fetch() && finish(Outcome::Found);
}

bool Lookup::exists() const {
  if (!holdsCode_) return true;
  const KeptRecord kept(key_.table());
  primeKey();
  return key_.fetch();
}

bool Lookup::choose() const {
  if (!form_.select(list_)) return false;
  entry_.field()->set(key_.components().back()->value());
  return finish(Outcome::Chosen);
}

bool Lookup::finish(Outcome outcome) const {
  const Value code = entry_.field()->value();
  // A row chosen in the list is the user's choice, even under the code that was read.
  followed_.follow(
      [&] {
        if (then_) then_(outcome);
      },
      outcome == Outcome::Chosen);
  holdsCode_ = entry_.field()->value() == code;
  return true;
}

}  // namespace tq
