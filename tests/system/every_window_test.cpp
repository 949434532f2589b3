// What holds for each window that the library exports, on the sample data.

#include <mutex>
#include <set>

#include "desktop/window_view.h"
#include "platform/qidu0/qidu0.h"
#include "platform/runtime/text.h"
#include "platform/tqco2/tqco2.h"
#include "platform/tqcomun/tqcomun.h"
#include "support/fixtures.h"
#include "support/offscreen.h"
#include "support/program.h"
#include "support/tour.h"

namespace tq::test {
namespace {

struct Exported {
  std::string name;
  void (*procedure)();

  bool isForm() const { return name.find(":FRM") != std::string::npos; }
};

const Exported kWindows[] = {
    {"TQCO4:BRWHABT", TQCO4::BRWHABT},
    {"TQCO4:FRMHABT", TQCO4::FRMHABT},
    {"TQCO4:BRWCURS", TQCO4::BRWCURS},
    {"TQCO4:BRWCURSP", TQCO4::BRWCURSP},
    {"TQCO4:BRWCURCHA", TQCO4::BRWCURCHA},
    {"TQCO4:BRWCHACUR", TQCO4::BRWCHACUR},
    {"TQCO4:BRWCHA", TQCO4::BRWCHA},
    {"TQCO4:FRMCURCHA", TQCO4::FRMCURCHA},
    {"TQCO4:BRWCURR", TQCO4::BRWCURR},
    {"TQCO4:FRMCURR", TQCO4::FRMCURR},
    {"CO4:BRWHAB", CO4::BRWHAB},
    {"CO4:FRMHAB", CO4::FRMHAB},
    {"CO4:BRWCUR", CO4::BRWCUR},
    {"CO4:FRMCUR", CO4::FRMCUR},
    {"CO4:FRMCHA", CO4::FRMCHA},
    {"TQCO4:BRWPCR", TQCO4::BRWPCR},
    {"TQCO4:SLCPCR", TQCO4::SLCPCR},
    {"TQCO4:FRMPCR", TQCO4::FRMPCR},
    {"TQCO4:FRMPCRR", TQCO4::FRMPCRR},
    {"CO4:FRMPCRCUR", CO4::FRMPCRCUR},
    {"CO4:FRMHCU", CO4::FRMHCU},
    {"CO4:BRWPGC", CO4::BRWPGC},
    {"CO4:FRMPGC", CO4::FRMPGC},
    {"CO4:FRMPGH", CO4::FRMPGH},
    {"TQCO4:FRMEHC", TQCO4::FRMEHC},
    {"TQCO4:BRWEHCU", TQCO4::BRWEHCU},
    {"TQCO4:FRMEHCU", TQCO4::FRMEHCU},
    {"TQCO4:SLCEHCU", TQCO4::SLCEHCU},
    {"TQCO4:SLCSOL", TQCO4::SLCSOL},
    {"TQCO4:SLCDEE", TQCO4::SLCDEE},
    {"TQCO4:SLCDEEEMP", TQCO4::SLCDEEEMP},
    {"TQCO4:BRWCURN", TQCO4::BRWCURN},
    {"TQCO4:SLCCURN", TQCO4::SLCCURN},
    {"TQCO4:SLCCURNCUR", TQCO4::SLCCURNCUR},
    {"TQCO4:BRWEHCS", TQCO4::BRWEHCS},
    {"TQCO4:FRMEHCS", TQCO4::FRMEHCS},
    {"TQCO4:FRMESRC", TQCO4::FRMESRC},
    {"CO4:FRMCURN", CO4::FRMCURN},
    {"CO4:BRWEHC", CO4::BRWEHC},
    {"CO4:FRMEHC", CO4::FRMEHC},
    {"CO4:BRWEHAO", CO4::BRWEHAO},
    {"CO4:FRMEHA", CO4::FRMEHA},
    {"CO4:BRWESR", CO4::BRWESR},
    {"CO4:FRMESR", CO4::FRMESR},
    {"TQCO4:BRWEPRX", TQCO4::BRWEPRX},
    {"TQCO4:FRMEPRX", TQCO4::FRMEPRX},
    {"TQCO4:SLCAXT", TQCO4::SLCAXT},
    {"TQCO4:BRWRFM", TQCO4::BRWRFM},
    {"TQCO4:FRMRFM", TQCO4::FRMRFM},
    {"CO4:BRWEPR", CO4::BRWEPR},
    {"CO4:FRMEPR", CO4::FRMEPR},
    {"CO4:BRWPFE", CO4::BRWPFE},
    {"CO4:FRMPFE", CO4::FRMPFE},
    {"CO4:BRWITT", CO4::BRWITT},
    {"CO4:FRMITT", CO4::FRMITT},
    {"CO4:FRMAUL", CO4::FRMAUL},
    {"CO4:BRWTET", CO4::BRWTET},
    {"CO4:FRMTET", CO4::FRMTET},
    {"CO4:BRWMND", CO4::BRWMND},
    {"CO4:FRMMND", CO4::FRMMND},
    {"CO4:FRMMNDC", CO4::FRMMNDC},
    {"CO4:SLCMND", CO4::SLCMND},
    {"CO4:SLCCHQ", CO4::SLCCHQ},
    {"TQCO4:BRWIDD_E", TQCO4::BRWIDD_E},
    {"TQCO4:BRWIDD_P", TQCO4::BRWIDD_P},
    {"TQCO4:BRWIDD_S", [] { TQCO4::BRWIDD_S(); }},
    {"TQCO4:BRWIDD_R", TQCO4::BRWIDD_R},
    {"TQCO4:FRMIDD_E", TQCO4::FRMIDD_E},
    {"TQCO4:FRMIDD_P", TQCO4::FRMIDD_P},
    {"TQCO4:FRMIDD_S", TQCO4::FRMIDD_S},
    {"TQCO4:FRMIDD_R", TQCO4::FRMIDD_R},
    {"TQCO4:BRWCEVO", TQCO4::BRWCEVO},
    {"TQCO4:SLCCEVOC", TQCO4::SLCCEVOC},
    {"TQCO4:SLCCEVOP", TQCO4::SLCCEVOP},
    {"TQCO4:FRMCEVO", TQCO4::FRMCEVO},
    {"TQCO4:FRMCEVP", TQCO4::FRMCEVP},
    {"TQCO4:FRMCEVV", TQCO4::FRMCEVV},
    {"TQCO4:BRWHEVQ", TQCO4::BRWHEVQ},
    {"TQCO4:FRMHEVQ", TQCO4::FRMHEVQ},
};

class EveryWindow : public WindowTest {
 protected:
  EveryWindow() : WindowTest(ScratchDatabase::Content::Sample) {}

  /// As if its caller had left the first row of every table current.
  void open(const Exported& window) {
    user.open([&] {
      for (Table* table : allTables()) {
        if (table->label().starts_with("KVX")) continue;
        Lines order;
        for (const Field* field : table->uniqueKey().components()) order.push_back(field->column());
        table->passThroughFirst(table->select() + " ORDER BY " + join(order, ", "));
      }
      callWith(window.isForm() ? Request::Change : Request::None, window.procedure);
    });
  }

  /// Says yes to whatever has opened over the first window, after typing in it if that is possible.
  void pushThrough() {
    for (int step = 0; step < 6 && user.screen().size() > 1; ++step) {
      const ControlState* cursor = findControl(user.window().body, user.window().focus);
      if (user.window().isMessage) {
        user.press(user.window().body.children.back().children.front().name);
        continue;
      }
      if (cursor != nullptr && cursor->kind == Kind::Entry)
        user.send({Input::Type::Edit, cursor->name, "9"});
      user.key(key::Enter);
    }
    while (user.screen().size() > 1) user.send({Input::Type::Quit});
  }

  static std::vector<Input> waysToWork(const ControlState& control) {
    using Type = Input::Type;
    if (control.kind == Kind::Button && control.name != "?Close")
      return {{Type::Press, control.name}};
    if (control.kind != Kind::List) return {};
    return {{.type = Type::Key, .code = key::Insert}, {.type = Type::Key, .code = key::Enter},
        {.type = Type::Key, .code = key::Delete}, {Type::Character, control.name, " "},
        {Type::ClickRow, control.name, {}, 1, 1}};
  }

  /// Tries each button and key of a window in turn, until one changes a row.
  bool canChangeARow(const Exported& window) {
    const Lines before = everyRow();
    bool changed = false;
    open(window);
    for (const ControlState& control : flattened(user.window().body)) {
      for (const Input& input : waysToWork(control)) {
        if (changed || !user.canUse(control.name)) continue;
        user.focus(control.name);
        user.send(input);
        pushThrough();
        changed = everyRow() != before;
      }
    }
    user.quit();
    return changed;
  }

 private:
  const WorkingFolder exportsGoHere_;
};

TEST(Library, ExportsItsEntriesAndNothingElse) {
  Lines expected{
      "O_CREAEHCU", "O_CREAEOHVEHCV", "O_CREAHCU", "O_CREAPCRR", "TQCO4:INIT", "TQCO4:KILL"};
  for (const Exported& window : kWindows) expected.push_back(window.name);
  const Outcome symbols =
      shell("nm -DC --defined-only " TQCO4_LIBRARY " | cut -d' ' -f3- | sed 's/(.*//; s/::/:/'");
  EXPECT_THAT(split(trim(symbols.output), '\n'), testing::UnorderedElementsAreArray(expected));
}

TEST_F(EveryWindow, OpensWithRowsFitsASmallScreenAndHasItsHelp) {
  const Offscreen application;
  for (const Exported& window : kWindows) {
    SCOPED_TRACE(window.name);
    open(window);
    ASSERT_EQ(upper(user.front()), window.name);
    for (const ControlState& control : flattened(user.window().body)) {
      EXPECT_FALSE(control.kind == Kind::List && control.list.rows.empty()) << control.name;
    }

    desktop::WindowView view(
        user.screen().back(), [](const Input&) {}, nullptr);
    view.show();
    EXPECT_TRUE(QRect(0, 0, 1340, 690).contains(view.rect()))
        << view.width() << 'x' << view.height();

    // F1 explains this window, though its help identifier may be another window's.
    Lines topics;
    for (const int code : {key::Alt + key::F11, key::F1}) {
      user.key(code);
      if (user.screen().size() == 1) continue;  // It has no help button.
      topics.push_back(user.value("?Topic"));
      user.key(key::Escape);
    }
    EXPECT_NE(topics.front(), "Esta ventana no tiene ayuda.");
    if (topics.size() == 2) {
      EXPECT_EQ(topics.back(), topics.front());
    }
    user.quit();
  }
}

/// What a list asks while the user goes through every tab, to both ends, and sorts by each header.
Lines listQueries(
    ScriptedUser& user, const std::string& location, const std::function<void()>& open) {
  std::mutex mutex;
  std::set<std::string> queries;
  const Faults recorder(location, [&](const std::string& statement) {
    // A page of rows; a single row is a read by key.
    if (statement.find(" ORDER BY ") != std::string::npos && !statement.ends_with(" LIMIT 1")) {
      const std::lock_guard lock(mutex);
      queries.insert(statement);
    }
    return false;
  });
  open();
  const auto toBothEnds = [&](const ControlState& within) {
    for (const ControlState& list : flattened(within)) {
      if (list.kind != Kind::List || !user.canUse(list.name)) continue;
      user.focus(list.name);
      user.key(key::End);
      user.key(key::Home);
    }
  };
  const ControlState body = user.window().body;
  for (const ControlState& sheet : flattened(body)) {
    if (sheet.kind != Kind::Sheet) continue;
    const auto tabs = std::count_if(sheet.children.begin(), sheet.children.end(),
        [](const ControlState& child) { return child.kind == Kind::Tab; });
    for (int tab = 0; tab < tabs && user.canUse(sheet.name); ++tab) {
      user.send({.type = Input::Type::Choose, .control = sheet.name, .number = tab});
      toBothEnds(sheet);
    }
  }
  for (const ControlState& list : flattened(body)) {
    if (list.kind != Kind::List || !user.canUse(list.name)) continue;
    for (int column = 0; column < static_cast<int>(list.list.columns.size()); ++column) {
      user.send({.type = Input::Type::ClickHeader,
          .control = list.name,
          .number = column,
          .code = key::MouseLeft});
      toBothEnds(list);
    }
  }
  user.quit();
  return {queries.begin(), queries.end()};
}

/// How many conditions the query puts on the list's own rows with "=", leaving out sub-queries.
int equalitiesOf(const std::string& query) {
  const std::size_t where = query.find(" WHERE ");
  if (where == std::string::npos) return 0;
  std::string conditions;
  int depth = 0;
  const std::size_t end = query.rfind(" ORDER BY ");
  for (std::size_t at = where; at < end; ++at) {
    if (query.compare(at, 7, "(SELECT") == 0 || (depth > 0 && query[at] == '(')) ++depth;
    if (depth == 0) conditions += query[at];
    if (depth > 0 && query[at] == ')') --depth;
  }
  int count = 0;
  for (std::size_t at = conditions.find(" = "); at != std::string::npos;
       at = conditions.find(" = ", at + 1)) {
    ++count;
  }
  return count;
}

// Every step stays flat in the size of the table when the database seeks the rows in an index that
// gives their order, or at least sorts no more than the rows of one range.
TEST_F(EveryWindow, StepsThroughEveryListOrderBySeekingAnIndex) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "read from SQLite's plans";
  std::vector<Exported> lists = {{"COMUN:BRWCIU", COMUN::BRWCIU}, {"COMUN:BRWMTD", COMUN::BRWMTD},
      {"QIDU0:SLCDTS", QIDU0::SLCDTS}, {"QIDU0:SLCDTX", QIDU0::SLCDTX},
      {"CO2:SLCEMP", CO2::SLCEMP}};
  std::copy_if(std::begin(kWindows), std::end(kWindows), std::back_inserter(lists),
      [](const Exported& window) { return !window.isForm(); });
  for (const Exported& window : lists) {
    const Lines queries = listQueries(user, database.location(), [&] { open(window); });
    EXPECT_THAT(queries, testing::Not(IsEmpty())) << window.name;
    for (const std::string& query : queries) {
      std::string step;
      bool sorts = false;
      sql::connection().runText("EXPLAIN QUERY PLAN " + query, [&](const sql::Row& row) {
        const std::string detail(row.text(3));
        if (detail.starts_with("SEARCH A ") || detail.starts_with("SCAN A")) step = detail;
        sorts = sorts || detail.find("TEMP B-TREE") != std::string::npos;
      });
      const bool seeksEqual = step.find("=?") != std::string::npos;
      SCOPED_TRACE(window.name + ": " + query + "\n  " + step);
      EXPECT_NE(step, "SCAN A");
      EXPECT_TRUE(seeksEqual || equalitiesOf(query) == 0);
      EXPECT_TRUE(seeksEqual || !sorts);
    }
  }
}

TEST_F(EveryWindow, ShowsNothingToARefusedUser) {
  execute("UPDATE KVXPRO SET ACCESO = 0");
  for (const Exported& window : kWindows) {
    open(window);
    ASSERT_EQ(user.front(), "") << window.name;
    EXPECT_EQ(user.response(), Response::Cancelled) << window.name;
  }
}

TEST_F(EveryWindow, OfListsChangesNoRowForARightsSumOfZero) {
  execute("UPDATE KVXPRO SET A_ADI = 0, A_MOD = 0, A_BOR = 0");
  for (const Exported& window : kWindows) {
    if (window.isForm()) continue;
    EXPECT_FALSE(canChangeARow(window)) << window.name;
  }

  // With rights, the same attempts do get through wherever a list has forms.
  for (const Exported& window : kWindows) {
    if (window.isForm()) continue;
    const ScratchDatabase withRights(dialectUnderTest, ScratchDatabase::Content::Sample);
    const bool maintains = window.name.find(":BRW") != std::string::npos;
    EXPECT_EQ(canChangeARow(window), maintains) << window.name;
  }
}

}  // namespace
}  // namespace tq::test
