#pragma once

#include <map>
#include <string>

namespace tq {

/// Gives windows and their menus the texts to show. Those of the module are already Spanish.
class TranslatorClass {
 public:
  virtual ~TranslatorClass() = default;
  virtual std::string translate(const std::string& text) const { return text; }
};

/// The options of approximate searches. The library sets them; none of its windows searches so.
struct FuzzyClass {
  std::map<int, bool> options;
};

}  // namespace tq
