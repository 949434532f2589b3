// Query by example.
#pragma once

#include "platform/classes/browse.h"
#include "platform/classes/saved_queries.h"

namespace tq {

/// Lets the user restrict a list by its text columns, and keep such queries for another day.
class QueryListClass {
 public:
  /// Saved queries go into the section `name` of the settings file.
  QueryListClass(
      Window& window, Browse& list, const IniClass& settings, std::string name, ErrorClass& errors);
  QueryListClass(const QueryListClass&) = delete;
  QueryListClass& operator=(const QueryListClass&) = delete;

  /// "?Query": opens the query's window.
  const Control queryButton;
  /// Says what restricts the list; hidden while nothing does.
  Control banner();

 private:
  void ask();

  Window& window_;
  Browse& list_;
  SavedQueries saved_;
  ErrorClass& errors_;
  Text summary_{"LOC:BUSQUEDA", 1000};
};

}  // namespace tq
