#pragma once

#include <tuple>

#include "platform/classes/form_window.h"
#include "skeleton/lookup.h"
#include "skeleton/persons.h"

namespace tq {

/// Where a typed document is looked for, and what a row takes from what is found there.
struct PersonSource {
  const Key& key;
  Procedure list;
  /// What the key's components are to be.
  Record wanted;
  /// Gives the row the person of the record that is current.
  std::function<void()> take;
};

/// The applicants, the employees or the beneficiaries, as the row's category says.
PersonSource personsLike(const PersonFields& person);

/// The document entry of a form and its "..." button. A document that names nobody opens a
/// selection list, and so does the button.
///
/// A document means nothing without its category, so one that was accepted under another category,
/// or from another source, is looked up again before the row is saved. The document typed back to
/// what was read gives back the person as read, with what followed from it.
class PersonLookup {
 public:
  using Sources = std::function<PersonSource(const PersonFields&)>;

  /// Declare it after the tab that holds the entry and the button, and before the form's own
  /// steps for a save.
  PersonLookup(FormWindow& form, const PersonFields& person, const std::string& buttonName,
      Sources sources = personsLike);
  PersonLookup(const PersonLookup&) = delete;
  PersonLookup& operator=(const PersonLookup&) = delete;

  /// Runs once the row has taken a person, or has lost its own with its document.
  void then(std::function<void()> step) { then_ = std::move(step); }

  /// False while the employee code and the family group may be those of a former person.
  bool settled() const { return !accepted_ || *accepted_ == identity(); }

 private:
  /// Where the person is looked for, the document, and whom it was found to be.
  using Identity = std::tuple<const Key*, Category, std::string, std::string, std::string>;

  Identity identity() const;
  PersonSource primedSource() const;
  bool check();
  bool choose();
  bool take(const std::function<void()>& person, bool chosen);

  FormWindow& form_;
  PersonFields person_;
  Control entry_;
  Sources sources_;
  std::function<void()> then_;
  std::optional<Identity> accepted_;
  FollowedFields followed_;
};

}  // namespace tq
