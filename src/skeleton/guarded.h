#pragma once

#include "frame/frame.h"
#include "platform/kvx55/calendar.h"
#include "platform/kvx55/guard.h"
#include "platform/kvx55/help.h"

namespace tq {

/// What every window of the library adds to the class library's list or form.
template <class Base>
class Guarded : public Base {
 public:
  template <class... Arguments>
  explicit Guarded(Arguments&... arguments) : Base(arguments...), guard_(*this) {
    this->setErrors(errorManager());
    this->setTranslator(translator());
    this->helpButton.onPress([this] { showHelp(this->identity()); });
  }

  /// Known once the window runs.
  const Rights& rights() const { return guard_.rights(); }

  /// Rights go through the entries and buttons in window order. Where that is not the order
  /// wanted, name those that come first.
  void rightsOrder(std::vector<std::string> names) { guard_.setControlOrder(std::move(names)); }

  /// The button opens the calendar for a date entry, whose checks then run.
  void calendar(const Field& date, const std::string& buttonName) {
    calendars_.emplace_back("?" + date.name(), buttonName);
  }

  Response call(const Procedure& procedure, Request request) override {
    return Base::call(procedure, rights().passedOn(request));
  }

 protected:
  Guard& guard() { return guard_; }

  void build() override {
    Base::build();
    for (const auto& [entryName, buttonName] : calendars_) {
      const Control date = (*this)[entryName];
      (*this)[buttonName].serves(date).tip("Calendario").onPress([this, date] {
        this->enter(
            date, std::int64_t{O_CALENDAR(static_cast<Day>(wholeOf(date.field()->value())))});
      });
    }
  }

  bool admit() override { return guard_.admit(); }

  bool applyRights() override {
    guard_.applyControlRights();
    return true;
  }

  bool takeKey(int code) override { return guard_.takeHotKey(code) || Base::takeKey(code); }

 private:
  Guard guard_;
  std::vector<std::pair<std::string, std::string>> calendars_;
};

}  // namespace tq
