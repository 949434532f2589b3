#include "skeleton/lookup.h"

namespace tq {

Lookup::Lookup(
    FormWindow& form, const Control& entry, const Control& button, const Key& key, Procedure list)
    : form_(form), entry_(entry), key_(key), list_(std::move(list)) {
  entry.check([this] { return check(); });
  button.serves(entry).onPress([this] {
    primeKey();
    if (choose()) entry_.settle();
    if (afterButton_) afterButton_();
  });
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

void Lookup::primeKey() const {
  key_.table().clear();
  if (prime_) prime_();
  key_.components().back()->set(entry_.field()->value());
}

bool Lookup::check() const {
  primeKey();
  if (entry_.field()->blank() && !entry_.isRequired()) return finish(Outcome::Blank);
  return key_.fetch() ? finish(Outcome::Found) : choose();
}

bool Lookup::choose() const {
  if (!form_.select(list_)) return false;
  entry_.field()->set(key_.components().back()->value());
  return finish(Outcome::Chosen);
}

bool Lookup::finish(Outcome outcome) const {
  if (then_) then_(outcome);
  return true;
}

}  // namespace tq
