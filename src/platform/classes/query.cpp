/*
 * Lets the user narrow a list by example, with one test and one text for each searchable column.
 * The list's button runs ask(), which builds a window filled from the list's present criteria,
 * runs it and, on a completed answer, hands the criteria to the list and their wording to
 * summary_, on which the banner depends. Another answer leaves list and banner as they were. Saved
 * queries only fill the window's fields: loading one restricts nothing until the user presses the
 * search button.
 */
#include "platform/classes/query.h"

#include <list>

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace tq {
namespace {

/// In the order of Criterion::Test.
const std::vector<std::string> kTests{"contiene", "empieza por", "es igual a", "no contiene"};

constexpr std::size_t kNameWidth = 30;

/// What the user asks of one column. A blank text asks nothing.
struct Example {
  explicit Example(const Column& searched)
      : column(searched),
        test("TEST:" + searched.field->column(), 20),
        text("TEXT:" + searched.field->column(), searched.field->width()) {}

  Column column;
  Text test;
  Text text;
};

/// The query's window. It answers completed when the list should take its criteria.
class QueryListVisual : public Window {
 public:
  QueryListVisual(const std::string& listCaption, const Browse& list, const SavedQueries& saved)
      : Window({.id = "Query", .caption = "Buscar en " + listCaption}), saved_(saved) {
    for (const Column& each : list.searchableColumns()) examples_.emplace_back(each);
    show(list.criteria());
    layout({sheet("?CURRENTTAB", {tab("Búsqueda", {exampleGroup(), savedGroup()})})});

    const Control search =
        button("?OK", "&Buscar", "QkQBE.ico").onPress([this] { close(Response::Completed); });
    // Answers completed, not cancelled: ask() then passes the list an empty Criteria and blanks
    // the summary, which hides the banner.
    const Control clear = button("?Clear", "Ver &todos").tip("Quita la búsqueda").onPress([this] {
      show({});
      close(Response::Completed);
    });
    footer({search, clear, closeButton.named("?Cancel").text("&Cancelar").icon("cancelar.ico"),
               helpButton},
        search);
    // The saved names are read on opening, not in the constructor, because ask() calls setErrors
    // only once the window is built. The focus needs at least one searchable column.
    onOpen([this] {
      attempt("No se pudieron leer las búsquedas guardadas.", [this] { listSaved(); });
      focus((*this)[examples_.front().text]);
    });
  }

  Criteria criteria() const {
    Criteria criteria;
    for (const Example& each : examples_) {
      if (each.text.blank()) continue;
      // The position in kTests is the enumerator's value: "es igual a" is found at 2 and becomes
      // Test 2.
      const auto test = std::find(kTests.begin(), kTests.end(), each.test.text()) - kTests.begin();
      criteria.push_back({each.column.field, static_cast<Criterion::Test>(test), each.text.text()});
    }
    return criteria;
  }

  /// The criteria in words.
  std::string summary() const {
    std::vector<std::string> clauses;
    for (const Example& each : examples_) {
      if (each.text.blank()) continue;
      // A column headed Nombre, tested with "contiene" for ana, gives: Nombre contiene «ana».
      clauses.push_back(
          each.column.header + " " + each.test.text() + " «" + each.text.text() + "»");
    }
    return join(clauses, " y ");
  }

 private:
  Control exampleGroup() {
    Controls rows;
    for (Example& each : examples_) {
      rows.push_back(row({dropList(each.column.header + " :", each.test, join(kTests, "|")),
          entry("", each.text, Picture::text(each.text.width()))
              .status("No importan mayúsculas ni tildes")}));
    }
    return group("Mostrar solo las filas en que", std::move(rows));
  }

  Control savedGroup() {
    const auto anyChosen = [this] { return !chosen_.blank(); };
    return group("Búsquedas guardadas",
        {row({savedList_.enabledWhen(anyChosen),
             button("?Load", "Ca&rgar", "QkLoad.ico").enabledWhen(anyChosen).onPress([this] {
               attempt("No se cargó la búsqueda.", [this] { loadChosen(); });
             }),
             button("?Delete", "B&orrar", "b.ico").enabledWhen(anyChosen).onPress([this] {
               attempt("No se borró la búsqueda.", [this] { removeChosen(); });
             })}),
            row({entry("Guardar como :", name_, Picture::text(kNameWidth)),
                button("?Save", "&Guardar", "A.ICO").onPress([this] {
                  attempt("No se guardó la búsqueda.", [this] { save(); });
                })})});
  }

  // Columns without a criterion go back to the first test and a blank text, so nothing of the
  // previous query survives. Criteria on fields that have no column here are passed over, and of
  // two on the same field the last one stays.
  void show(const Criteria& criteria) {
    for (Example& each : examples_) {
      each.test = kTests.front();
      each.text.clear();
      for (const Criterion& criterion : criteria) {
        if (criterion.field != each.column.field) continue;
        each.test = kTests.at(static_cast<std::size_t>(criterion.test));
        each.text = criterion.text;
      }
    }
  }

  void listSaved() {
    const std::vector<std::string> names = saved_.names();
    savedList_.offer(names);
    // With no saved query the choice is blank, which is what disables the list, the load button
    // and the delete button.
    chosen_ = names.empty() ? "" : names.front();
  }

  void loadChosen() {
    Fields fields;
    for (const Example& each : examples_) fields.push_back(each.column.field);
    show(saved_.load(chosen_.text(), fields));
    name_ = chosen_;
  }

  void removeChosen() {
    if (!agreesTo("¿Desea borrar la búsqueda «" + chosen_.text() + "»?", identity().caption)) {
      return;
    }
    // Saving empty criteria under a name is how a query is deleted.
    saved_.save(chosen_.text(), {});
    listSaved();
  }

  void save() {
    // Empty criteria must stop here, since saving them would delete the query of that name.
    if (name_.blank() || criteria().empty()) {
      message("Para guardar una búsqueda, escriba qué busca y déle un nombre.", identity().caption,
          Icon::Information);
      return;
    }
    saved_.save(name_.text(), criteria());
    listSaved();
    // Must follow listSaved(), which has just moved the choice to the first name.
    chosen_ = name_;
  }

  const SavedQueries& saved_;
  // A list never moves its elements, so the Text objects that the controls are built on stay in
  // place.
  std::list<Example> examples_;
  Text name_{"LOC:NOMBRE", kNameWidth};
  Text chosen_{"LOC:GUARDADA", 255};
  // Declared after chosen_, which its initializer uses; members are initialized in declaration
  // order.
  const Control savedList_ = dropList("Guardadas :", chosen_, "").offer({});
};

}  // namespace

QueryListClass::QueryListClass(
    Window& window, Browse& list, const IniClass& settings, std::string name, ErrorClass& errors)
    : queryButton(button("?Query", "&Buscar", "QkQBE.ico").onPress([this] { ask(); })),
      window_(window),
      list_(list),
      saved_(settings, std::move(name)),
      errors_(errors) {}

Control QueryListClass::banner() {
  return display("Solo se muestran las filas en que :", summary_, Picture::text(summary_.width()))
      .shownWhen([this] { return !summary_.blank(); });
}

void QueryListClass::ask() {
  QueryListVisual visual(window_.identity().caption, list_, saved_);
  visual.setErrors(errors_);
  visual.helpButton.onPress([this] { window_.press(window_.helpButton); });
  if (visual.run() != Response::Completed) return;
  // The summary changes only after the list has taken the criteria: if restrictTo throws, the
  // banner keeps its earlier wording.
  list_.restrictTo(visual.criteria());
  summary_ = visual.summary();
  window_.focus(list_.control);
}

}  // namespace tq
