#pragma once

#include "platform/classes/form_window.h"

namespace tq {

/// The fields of a form's record that follow from a code. Typed back to what was read, the code
/// gives them back as they were read, unless the user has typed over them since.
class FollowedFields {
 public:
  FollowedFields(const FormWindow& form, Field& code) : form_(form), code_(code) {}

  /// Before the code is looked for, so that the search starts from what was read.
  void giveBackIfAsRead();
  /// Runs the steps that follow the code, and notes which fields they changed. Unless the user
  /// chose the row, what was given back stays as it was read.
  void follow(const std::function<void()>& steps, bool chosen);

 private:
  bool isAsRead() const;
  Value asRead(Field& field) const;

  const FormWindow& form_;
  Field& code_;
  /// With what the steps left there.
  std::vector<std::pair<Field*, Value>> followed_;
  Fields givenBack_;
};

/// Ties a code field to the table in which it must exist. A typed code that is not there opens a
/// selection list, and so does the "..." button; the field is refused until it holds a good code.
///
/// The fields that the steps fill besides the code follow a new code only. While the code stays
/// as it was, those that the user's rights keep from being edited keep their values; and typed back
/// to what was read, it gives back what followed from it.
class Lookup {
 public:
  enum class Outcome {
    Blank,   ///< The field was cleared and is not required; nothing was looked up.
    Found,   ///< The typed code exists; its row is current.
    Chosen,  ///< A row was chosen in the list, which left it current, with its dependent rows.
  };

  /// The code is the last component of `key`.
  Lookup(FormWindow& form, const Control& entry, const Control& button, const Key& key,
      Procedure list);
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;

  /// Runs first, even for a blank code: sets the key's other components, and whatever else the
  /// list reads.
  Lookup& prime(std::function<void()> step);
  /// Runs last, unless the list was closed without a choice.
  Lookup& then(std::function<void(Outcome)> step);
  /// Runs when the list that the button opened has closed, with or without a choice.
  Lookup& afterButton(std::function<void()> step);

 private:
  /// The code and the fields under rights as they stood before the lookup.
  struct Before {
    Value code;
    std::vector<std::pair<Field*, Value>> underRights;
  };

  Before remember() const;
  void keepUnderRights(const Before& before) const;
  void primeKey() const;
  bool check() const;
  bool choose() const;
  bool settleUnchosen() const;
  bool exists() const;
  bool finish(Outcome outcome) const;

  FormWindow& form_;
  Control entry_;
  const Key& key_;
  Procedure list_;
  std::function<void()> prime_;
  std::function<void(Outcome)> then_;
  std::function<void()> afterButton_;
  /// False once the step that follows the lookup has put something else than the code in the
  /// field, as a description in place of its code.
  mutable bool holdsCode_ = true;
  mutable FollowedFields followed_;
};

}  // namespace tq
