/*
 * Drives the list and form windows of table TET as a user would, and checks what the list shows,
 * what reaches the database and what the settings file keeps. Query tests go from ?BROWSE:1 to the
 * window behind ?Query and back, then read the list, its banner or the file. Saved queries outlive
 * a window in that file, so the fixture removes it after each test.
 */
#include <filesystem>
#include <fstream>

#include "platform/classes/settings.h"
#include "platform/dv55/globals.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

const std::string kList = "?BROWSE:1";
const std::string kBanner = "?LOC:BUSQUEDA";

class Studies : public WindowTest {
 protected:
  // A_1 stands beside AB1 because a_ taken as a pattern would match both. POS is a code in two
  // tables of MTD with different descriptions, which tells a lookup in the right table from one in
  // the other.
  Studies() {
    execute(
        "INSERT INTO TET VALUES ('A_1', 'Óptica', '100% o''clock!'), ('AB1', 'Diseño', 'Técnico'),"
        "('ing', 'Ingeniería óptica', 'a\\b');"
        "INSERT INTO MTD VALUES ('TIPOS', 'POS', 'Posgrado'), ('TIPOS', 'PRO', 'Profesional'),"
        "('OTRA', 'POS', 'De otra tabla')");
  }
  // One test leaves a directory where the file belongs; remove_all takes either, and does not mind
  // finding neither.
  ~Studies() override { std::filesystem::remove_all(settings.path()); }

  // The stream truncates the file, so text is its whole content, and being a temporary it closes
  // at the end of its statement, before a window reads the file.
  void writeSettings(const std::string& text) const {
    settings.write("TET", {});
    std::ofstream(settings.path()) << text;
  }

  const IniClass settings{"TQCO4.INI"};
};

TEST_F(Studies, HaveAFreeDescriptionWithoutATableOfTypes) {
  user.open(CO4::BRWTET);
  EXPECT_EQ(
      controlsUnderRights(), (Lines{"?Select:2", "?Insert:3", "?Change:3", "?Delete:3",
                                 "?TET:ESTUDIO", "?TET:DESCRIPCION", "?Close", "?Help", "?Query"}));
  user.press("?Insert:3");
  EXPECT_EQ(fieldsUnderRights(), (Lines{"?TET:ESTUDIO", "?TET:DESCRIPCION", "?TET:TITULO"}));
  EXPECT_FALSE(user.sees("?CallLookup"));
  user.enter("?TET:ESTUDIO", "Z");
  // POS is a code in MTD, yet without a table of types it stays as typed.
  user.enter("?TET:DESCRIPCION", "POS");
  user.press("?OK");
  user.choose("?CURRENTTAB", "Por &Descripción");
  EXPECT_EQ(user.column(kList, 1), (Lines{"Diseño", "Ingeniería óptica", "Óptica", "POS"}));
  EXPECT_EQ(auditTrail(), (Lines{"TET|9", "TET|1"}));
}

TEST_F(Studies, TakeTheDescriptionOfATypeFromTheirOwnTable) {
  setVariable("TET:MnjtipoEstudio", "s");
  setVariable("TET:tipodeEstudio", "TIPOS");
  user.open(CO4::FRMTET, Request::Insert);
  // Set after the form has opened: the form must still look in TIPOS and find Posgrado, where OTRA
  // would give «De otra tabla».
  GLO::INDICEMTD = "OTRA";
  user.enter("?TET:DESCRIPCION", "POS");
  EXPECT_EQ(user.value("?TET:DESCRIPCION"), "Posgrado");

  user.enter("?TET:DESCRIPCION", "NADA");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, "?TET:DESCRIPCION");
  EXPECT_EQ(user.value("?TET:DESCRIPCION"), "NADA");

  GLO::INDICEMTD = "OTRA";
  user.press("?CallLookup");
  user.click(kList, "PRO");
  user.press("?Select:2");
  user.press("?OK");
  EXPECT_EQ(query("SELECT DESCRIPCION FROM TET WHERE ESTUDIO = ''"), Lines{"Profesional"});
}

// Wildcards and quotes must act as plain characters: % finds just the title with a percent sign,
// where as a pattern it would find every row. An accent may come composed or as U+0303 after its
// letter, but a typed ~ is no accent, so N~O finds nothing.
TEST_F(Studies, AQueryTakesWhatIsTypedAsAValueWithoutCaseOrAccents) {
  const struct {
    std::string field, test, text;
    Lines found;
  } cases[] = {
      {"DESCRIPCION", "contiene", "OPTICA", {"A_1", "ing"}},
      {"DESCRIPCION", "empieza por", "ópt", {"A_1"}},
      {"DESCRIPCION", "es igual a", "DISEÑO", {"AB1"}},
      {"DESCRIPCION", "es igual a", "ingenieria", {}},
      {"DESCRIPCION", "es igual a", "diseno", {"AB1"}},
      {"DESCRIPCION", "contiene", "disen", {"AB1"}},
      {"DESCRIPCION", "es igual a", "disen\u0303o", {"AB1"}},
      {"DESCRIPCION", "contiene", "DISEN\u0303", {"AB1"}},
      {"DESCRIPCION", "contiene", "~", {}},
      {"DESCRIPCION", "contiene", "N~O", {}},
      {"DESCRIPCION", "contiene", "FRANÇAIS", {"FR"}},
      {"DESCRIPCION", "contiene", "francais a la", {"FR"}},
      {"DESCRIPCION", "no contiene", "optica", {"AB1", "FR"}},
      {"ESTUDIO", "es igual a", "ING", {"ing"}},
      {"ESTUDIO", "contiene", "a_", {"A_1"}},
      {"TITULO", "contiene", "%", {"A_1"}},
      {"TITULO", "contiene", "'clock!", {"A_1"}},
      {"TITULO", "contiene", "\\", {"ing"}},
      {"TITULO", "contiene", "' OR 1=1 OR ''='", {}},
  };
  // Letters with accents that the sort leaves alone.
  execute("INSERT INTO TET VALUES ('FR', 'Français à la carte', '')");
  user.open(CO4::BRWTET);
  for (const auto& each : cases) {
    user.press("?Query");
    user.choose("?TEST:" + each.field, each.test);
    user.type("?TEXT:" + each.field, each.text);
    user.key(key::Enter);
    EXPECT_EQ(user.column(kList), each.found) << each.text;
    EXPECT_TRUE(user.sees(kBanner));
    user.press("?Query");
    // ?Clear needs no ?OK after it: the list is back at the fixture's three rows and FR.
    user.press("?Clear");
    EXPECT_EQ(user.rows(kList).size(), 4U);
    EXPECT_FALSE(user.sees(kBanner));
  }
}

TEST_F(Studies, AQueryStandsUntilAnotherHasBeenRead) {
  user.open(CO4::BRWTET);
  user.press("?Query");
  user.enter("?TEXT:ESTUDIO", "a");
  user.enter("?TEXT:DESCRIPCION", "optica");
  user.press("?OK");
  user.press("?Query");
  EXPECT_EQ(user.value("?TEXT:DESCRIPCION"), "optica");
  user.enter("?TEXT:DESCRIPCION", "");
  user.press("?Cancel");
  {
    // While this object lives, the read with NOT LIKE fails; the block ends it before the list is
    // read again.
    const Faults faults(database.location(), "NOT LIKE");
    user.press("?Query");
    user.choose("?TEST:ESTUDIO", "no contiene");
    user.press("?OK");
    user.answer();
  }
  // The other tab makes the list read anew, and it must use the first query: neither the cancelled
  // blank nor the test whose read failed has replaced it.
  user.choose("?CURRENTTAB", "Por &Descripción");
  EXPECT_EQ(user.column(kList), Lines{"A_1"});
  EXPECT_EQ(user.value(kBanner), "Estudio contiene «a» y Descripcion contiene «optica»");
}

TEST_F(Studies, QueriesAreSavedReplacedAndRemovedByName) {
  const auto save = [this](const std::string& name) {
    user.type("?LOC:NOMBRE", name);
    user.press("?Save");
  };
  user.open(CO4::BRWTET);
  user.press("?Query");
  save("vacía");
  user.answer();
  user.enter("?TEXT:ESTUDIO", "ing");
  // The name holds / and =, which also part name, field and value in the file, so it must come
  // back unbroken.
  save("a/b=|#");
  save("otra");
  user.enter("?TEXT:ESTUDIO", "");
  user.choose("?TEST:TITULO", "empieza por");
  user.enter("?TEXT:TITULO", "100% o'");
  // Differs from the first name in case alone, so it replaces that query whole: the blanked
  // ESTUDIO leaves no key behind.
  save("A/B=|#");
  user.quit();

  user.open(CO4::BRWTET);
  user.press("?Query");
  EXPECT_EQ(user.control("?LOC:GUARDADA").choices, (Lines{"A/B=|#", "otra"}));
  user.choose("?LOC:GUARDADA", "otra");
  user.press("?Delete");
  user.answer("?Yes");
  user.press("?Load");
  user.press("?OK");
  EXPECT_EQ(user.column(kList), Lines{"A_1"});
  EXPECT_EQ(settings.read("TET"), (IniClass::Section{{"A/B=|#/TITULO", "empieza:100% o'"}}));
}

TEST_F(Studies, ABadSettingsFileCostsOnlyTheSavedQueries) {
  user.open(CO4::BRWTET);
  // Neither bytes that are not UTF-8 nor control characters can have been typed.
  for (const std::string& line : Lines{"q/1 OR TITULO=igual:x", "q/TITULO=OR 1:x", "q=igual:x",
           "q/DESCRIPCION=contiene:%FF%FE", "q/DESCRIPCION=contiene:dise%C3", "q%FF/TITULO=igual:x",
           "q/TITULO=igual:a%0Ab", "q/TITULO=igual:a%00b",
           "q/DESCRIPCION=contiene:" + std::string(101, 'a')}) {
    // The window is opened anew for each line, and the damage is told when the query is loaded. In
    // one of them %C3 begins a two-byte letter that never ends.
    writeSettings("[TET]\n" + line);
    user.press("?Query");
    user.press("?Load");
    EXPECT_THAT(user.answer(), HasSubstr("está dañada")) << line;
    user.press("?Cancel");
  }

  writeSettings("basura");
  user.press("?Query");
  // A file without any section is reported as the window opens, before ?Load, and a save then
  // works all the same.
  EXPECT_THAT(user.answer(), HasSubstr("está dañado"));
  user.enter("?TEXT:ESTUDIO", "ing");
  user.enter("?LOC:NOMBRE", "nueva");
  user.press("?Save");
  EXPECT_EQ(user.control("?LOC:GUARDADA").choices, Lines{"nueva"});

  std::filesystem::remove(settings.path());
  // A directory under that name makes the write fail; the query in the window must still run.
  std::filesystem::create_directory(settings.path());
  user.press("?Save");
  EXPECT_THAT(user.answer(), HasSubstr("No se puede escribir"));
  user.press("?OK");
  EXPECT_EQ(user.column(kList), Lines{"ing"});
}

// Typing composes an accent with its letter, and so does reading what was saved: an accent written
// apart in the file finds what the typed one finds, and names the same query, which a save of that
// name replaces.
TEST_F(Studies, ASavedQueryWithAnAccentApartIsTheOneThatWouldBeTyped) {
  settings.write("TET", {{"Disen\u0303o/DESCRIPCION", "igual:disen\u0303o"}});
  user.open(CO4::BRWTET);
  user.press("?Query");
  EXPECT_EQ(user.control("?LOC:GUARDADA").choices, Lines{"Diseño"});
  user.press("?Load");
  user.press("?OK");
  EXPECT_EQ(user.column(kList), Lines{"AB1"});

  user.press("?Query");
  user.enter("?TEXT:ESTUDIO", "ing");
  // The loaded condition still stands in the window, so this save holds both it and the new
  // ESTUDIO.
  user.type("?LOC:NOMBRE", "Diseño");
  user.press("?Save");
  EXPECT_EQ(user.control("?LOC:GUARDADA").choices, Lines{"Diseño"});
  EXPECT_EQ(settings.read("TET"), (IniClass::Section{{"Diseño/DESCRIPCION", "igual:diseño"},
                                      {"Diseño/ESTUDIO", "contiene:ing"}}));
}

}  // namespace
}  // namespace tq::test
