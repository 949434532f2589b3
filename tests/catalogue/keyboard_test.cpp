// A new user builds a catalogue from nothing, through the menu's entries and without a mouse.

#include "host/menu.h"
#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

class KeyboardAlone : public WindowTest {
 protected:
  void openFromMenu(const std::string& name) {
    user.open([name] { host::findMenuEntry(name)->open(); });
  }

  /// Types where the cursor is, and leaves with Tab. A blank text only leaves.
  void fill(const Lines& texts) {
    for (const std::string& text : texts) {
      if (!text.empty()) user.type(user.window().focus, text);
      user.key(key::Tab);
    }
  }

  /// Fills the form from the cursor on, and accepts it with Enter in the last field.
  void save(const Lines& texts) {
    const std::size_t depth = user.screen().size();
    fill({texts.begin(), texts.end() - 1});
    user.type(user.window().focus, texts.back());
    user.key(key::Enter);
    EXPECT_EQ(user.screen().size(), depth - 1) << user.front();
  }

  void insert(const Lines& texts) {
    user.key(key::Insert);
    save(texts);
  }

  void tabTo(const std::string& name) {
    for (int stops = 0; stops < 20 && user.window().focus != name; ++stops) user.key(key::Tab);
    ASSERT_EQ(user.window().focus, name);
  }

  /// The audit log with the first texts of each image, which NULs end and blanks fill up.
  static Lines auditedTexts() {
    Lines entries = auditTrail();
    const std::vector<std::string> images = auditImages();
    for (std::size_t index = 0; index < entries.size(); ++index) {
      Lines texts = split(images[index], '\0');
      std::erase_if(texts, [](const std::string& text) { return isBlank(text); });
      texts.resize(std::min<std::size_t>(texts.size(), 2));
      for (const std::string& text : texts) entries[index] += "|" + trim(text);
    }
    return entries;
  }
};

TEST_F(KeyboardAlone, BuildsACourseWithItsProvidersAndTheAuditHoldsEveryImage) {
  execute(
      "INSERT INTO MTD VALUES ('CUR:TPCurso', 'TALLER', ''), ('CUR:TPCurso', 'VIRTUAL', '');"
      "INSERT INTO CIU VALUES ('05001', 'Medellín', '05')");
  setVariable("CUR:TPCurso", "CUR:TPCurso");

  // A competency whose type does not exist yet: the type is made in the list that opens.
  openFromMenu("CO4:BRWHAB");
  user.key(key::Insert);
  fill({"LIDE", "Liderazgo", "DIR"});
  insert({"DIR", "Directivas", "25"});
  user.key(key::Enter);
  tabTo("?OK");
  user.key(key::Enter);
  insert({"COMU", "Oratoria", "DIR"});
  user.key(key::Escape);

  // The course, with a type from the "..." button, one competency and two resources.
  openFromMenu("TQCO4:BRWCURSP");
  user.key(key::Insert);
  fill({"JEFES", "Escuela", "2024"});
  user.key(key::Enter);
  user.key(key::Down);
  user.key(key::Enter);
  user.key(key::Alt + 'A');
  tabTo("?LIST");
  insert({"LIDE", "", "70"});
  tabTo("?LIST:2");
  insert({"MANUAL", "Libro", "12"});
  insert({"VIDEO", "Curso grabado", "1"});
  user.key(key::Delete);
  user.key(key::Alt + 'S');
  tabTo("?BROWSE:1");
  user.key(key::Enter);
  save({"", "Escuela de jefes"});
  user.key(key::Escape);

  // The other competency, from its own side.
  openFromMenu("TQCO4:BRWCHA");
  user.typeOnList("co");
  user.key(key::Enter);
  user.key(key::Enter);
  insert({"JEFES", "", "30"});
  user.key(key::Escape);

  openFromMenu("CO4:BRWITT");
  insert({"CFA", "Centro Andino", "", "05001"});
  tabTo("?LIST");
  insert({"A1", "Auditorio"});
  insert({"A2", "Taller"});
  user.key(key::Escape);

  openFromMenu("CO4:BRWPFE");
  insert({"P1", "Rojas", "Marta"});
  user.key(key::Escape);
  EXPECT_FALSE(user.isOpen());

  EXPECT_EQ(
      query("SELECT * FROM HAB ORDER BY 1"), (Lines{"COMU|Oratoria|DIR", "LIDE|Liderazgo|DIR"}));
  EXPECT_EQ(query("SELECT * FROM CUR"), Lines{"JEFES|Escuela de jefes|2024|VIRTUAL"});
  EXPECT_EQ(query("SELECT * FROM CHA ORDER BY 2"), (Lines{"JEFES|COMU|30", "JEFES|LIDE|70"}));
  EXPECT_EQ(query("SELECT * FROM CURR"), Lines{"JEFES|MANUAL|Libro|12"});
  EXPECT_EQ(query("SELECT NOMBRE, CIUDAD, AULA FROM ITT JOIN AUL USING (INSTITUCION) ORDER BY 3"),
      (Lines{"Centro Andino|05001|A1", "Centro Andino|05001|A2"}));
  EXPECT_EQ(query("SELECT PROFESOR, APELLIDOS, NOMBRES FROM PFE"), Lines{"P1|Rojas|Marta"});
  // clang-format off
  EXPECT_EQ(auditedTexts(), (Lines{
      "HAB|9",               "HAB|1|LIDE|Liderazgo",
      "HAB|9",               "HAB|1|COMU|Oratoria",
      "CUR|9",               "CUR|1|JEFES|Escuela",
      "CHA|9",               "CHA|1|JEFES|LIDE",
      "CURR|9",              "CURR|1|JEFES|MANUAL",
      "CURR|9",              "CURR|1|JEFES|VIDEO",
      "CURR|9|JEFES|VIDEO",  "CURR|3|JEFES|VIDEO",
      "CUR|9|JEFES|Escuela", "CUR|2|JEFES|Escuela de jefes",
      "CHA|9",               "CHA|1|JEFES|COMU",
      "ITT|9",               "ITT|1|CFA|Centro Andino",
      "AUL|9",               "AUL|1|CFA|A1",
      "AUL|9",               "AUL|1|CFA|A2",
      "PFE|9",               "PFE|1|P1|Rojas"}));
  // clang-format on
}

}  // namespace
}  // namespace tq::test
