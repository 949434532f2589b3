// All that a file of update forms needs.
#pragma once

#include <list>

#include "platform/dv55/tables.h"
#include "skeleton/guarded.h"
#include "skeleton/lookup.h"

namespace tq {

/// An update form without field rights or audit.
class LightForm : public Guarded<FormWindow> {
 public:
  LightForm(Table& table, const FormIdentity& identity) : Guarded(table, identity) {}

  /// See Lookup. Declare it after the tab that holds the field and the button. If the key has one
  /// component and the form displays a field of its table, that description follows the code.
  Lookup& lookup(Field& code, const std::string& buttonName, const Key& key, Procedure list);
  /// A lookup in the small code table of MTD that `index` names at that moment.
  Lookup& lookupInCodeTable(
      Field& code, const std::string& buttonName, std::function<std::string()> index);

 private:
  std::list<Lookup> lookups_;
};

/// A light form that logs the record before and after every change, in the change's transaction.
class AuditForm : public LightForm {
 public:
  using LightForm::LightForm;

 protected:
  void prepare() override;
  void written() override;

 private:
  std::string auditTag_;
  std::string beforeImage_;
};

/// An audit form whose entries are under field rights.
class FullForm : public AuditForm {
 public:
  using AuditForm::AuditForm;

 protected:
  bool applyRights() override;
};

}  // namespace tq
