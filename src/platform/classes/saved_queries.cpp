#include "platform/classes/saved_queries.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace tq {
namespace {

/// In the order of Criterion::Test.
constexpr std::array<std::string_view, 4> kTestWords{"contiene:", "empieza:", "igual:", "sin:"};

/// Composed as typed text is, so that a name whose accents were written apart is the same name.
std::string nameIn(const std::string& key) { return composed(key.substr(0, key.rfind('/'))); }

/// What is typed is UTF-8 and holds no control character.
bool couldBeTyped(const std::string& text) { return isUtf8(text) && oneLine(text) == text; }

Criterion criterionOf(const std::string& key, const std::string& value, const Fields& fields) {
  const auto field = std::find_if(fields.begin(), fields.end(),
      [&](const Field* each) { return key.ends_with("/" + each->column()); });
  const auto* const word = std::find_if(kTestWords.begin(), kTestWords.end(),
      [&](std::string_view each) { return value.starts_with(each); });
  const auto damaged = [] { return SettingsError("La búsqueda guardada está dañada."); };
  if (field == fields.end() || word == kTestWords.end() || !couldBeTyped(key) ||
      !couldBeTyped(value)) {
    throw damaged();
  }
  // Composed as it would have been typed, and no wider than the entry that takes it.
  std::string text = composed(value.substr(word->size()));
  if ((*field)->width() > 0 && length(text) > (*field)->width()) throw damaged();
  return {*field, static_cast<Criterion::Test>(word - kTestWords.begin()), std::move(text)};
}

}  // namespace

std::vector<std::string> SavedQueries::names() const {
  std::vector<std::string> names;
  for (const auto& line : settings_.read(section_)) names.push_back(nameIn(line.first));
  std::sort(names.begin(), names.end(), [](const std::string& one, const std::string& other) {
    return std::pair(folded(one), upper(one)) < std::pair(folded(other), upper(other));
  });
  names.erase(std::unique(names.begin(), names.end(), sameWord), names.end());
  return names;
}

Criteria SavedQueries::load(const std::string& name, const Fields& fields) const {
  Criteria criteria;
  for (const auto& [key, value] : settings_.read(section_)) {
    if (sameWord(nameIn(key), name)) criteria.push_back(criterionOf(key, value, fields));
  }
  if (criteria.empty()) throw SettingsError("La búsqueda ya no está guardada.");
  return criteria;
}

void SavedQueries::save(const std::string& name, const Criteria& criteria) const {
  IniClass::Section lines;
  try {
    lines = settings_.read(section_);
  } catch (const SettingsError&) {
    // A damaged file must not bar saving for ever: writing sets it aside and starts a new one.
  }
  std::erase_if(lines, [&](const auto& line) { return sameWord(nameIn(line.first), name); });
  for (const Criterion& each : criteria) {
    lines[name + "/" + each.field->column()] =
        std::string(kTestWords.at(static_cast<std::size_t>(each.test))) + each.text;
  }
  settings_.write(section_, lines);
}

}  // namespace tq
