#pragma once

#include "platform/classes/settings.h"
#include "platform/classes/view.h"

namespace tq {

/// The queries of one list in a section of the settings file, a line for each criterion:
///
///     Ingenierías/DESCRIPCION=empieza:ingenier
///
/// Names are told apart without regard to case. Every operation goes to the file, which other
/// windows share, and throws SettingsError when it fails.
class SavedQueries {
 public:
  SavedQueries(const IniClass& settings, std::string section)
      : settings_(settings), section_(std::move(section)) {}

  std::vector<std::string> names() const;
  /// A query that tests anything but `fields`, or holds what no one could have typed, is damaged.
  Criteria load(const std::string& name, const Fields& fields) const;
  /// Replaces the query of that name; without criteria, removes it.
  void save(const std::string& name, const Criteria& criteria) const;

 private:
  const IniClass& settings_;
  std::string section_;
};

}  // namespace tq
