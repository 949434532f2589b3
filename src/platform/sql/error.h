#pragma once

#include <stdexcept>
#include <string>

namespace tq::sql {

enum class Fault {
  DuplicateKey,
  MissingParent,
  MissingReference,  ///< Found by the program itself; the detail names what is missing.
  MissingKeyPart,    ///< A blank part of the key names no parent; the detail names the parent's
                     ///< table.
  Disagrees,         ///< The row named does not admit this one; the detail says why, and names it.
  NeverStored,       ///< The row that a form was given is not on file; the detail names it.
  InUse,
  ChangedElsewhere,
  RemovedElsewhere,
  Locked,
  ReadOnly,
  Denied,
  Full,
  Corrupt,
  Unreachable,
  UnknownSchema,
  Refused,
  DateOutOfRange,  ///< Found by the program itself; the detail names the field.
  OutcomeUnknown,  ///< The connection was lost while committing, and whether it did is not known.
};

/// A database operation failed and changed nothing. `what()` says why, in Spanish, for the user.
class Error : public std::runtime_error {
 public:
  explicit Error(Fault reason, std::string details = {});
  /// One that the driver told in its own words.
  static Error ofDriver(Fault reason, std::string text);

  Fault fault;
  std::string detail;       ///< The driver's own text; for Fault::InUse, what uses the row.
  bool fromDriver = false;  ///< Whether the detail is the driver's, in its words and language.
  std::string table;        ///< Label of the table that was being worked on, when known.
  std::string statement;    ///< The pass-through statement that failed, if it was one.
};

}  // namespace tq::sql
