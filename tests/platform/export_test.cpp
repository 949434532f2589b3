/*
 * Drives the export dialog through a scripted user and checks what it leaves in a scratch folder.
 * open() starts KVX55::WINEXPEXCEL on one fixed table of four rows, plus rows that a test adds,
 * and the dialog stays open for the test to act on. exportAs() goes on to a successful save, after
 * which the window has closed and another export needs a fresh open(). Tests that expect a refusal
 * call open() themselves and go on in the same window. The last test calls replaceFile() directly.
 */
#include "platform/kvx55/export.h"

#include <QXmlStreamReader>

#include <filesystem>

#include "platform/runtime/file.h"
#include "support/files.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;
using testing::Not;

class Export : public testing::Test {
 protected:
  void open(const std::string& outputs = "HTML|EXCEL|WORD|ASCII|XML|PRT|", QDAT more = {}) {
    // The procedure is still running when open() returns, so the lambda copies outputs and more;
    // by reference it would be left with arguments that no longer exist.
    user.open([=, this] {
      const QHL5 columns{
          {1, "Día", 12, "@d6."}, {2, "ZXNOEXPORT", 9, "@s9"}, {3, "\"A\" & B", 30, "@s30"}};
      // Rows carry dates as day numbers in text: the picture @d6. turns this one into 05.03.2024,
      // and "0" is the blank date, which exports as an empty field.
      const std::string day = std::to_string(*dayNumber({2024, 3, 5}));
      QDAT rows{{day, "oculto", "=1+1"}, {"0", "oculto", "<b>Ñu</b>;\x01\"sí\""},
          {"0", "oculto", "\t@x"}, {"0", "oculto", "007_x0041_"}};
      rows.insert(rows.end(), more.begin(), more.end());
      KVX55::WINEXPEXCEL(columns, rows, {"1,2,3,", ";", "Spanish", "", "1", "", "1", outputs}, 0,
          "I+D <2024>", 0, 0, stem);
    });
  }

  void exportAs(const std::string& format, const QDAT& more = {}) {
    open("HTML|EXCEL|WORD|ASCII|XML|PRT|", more);
    user.choose("?LOC:FORMATO", format);
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Se guardó el archivo"));
    EXPECT_FALSE(user.isOpen());
  }

  auto filesInFolder() const { return std::distance(fs::directory_iterator(folder.path()), {}); }

  const ScratchFolder folder;
  const std::string stem = folder.path() + "/lista";
  ScriptedUser user;
};

TEST_F(Export, EscapesTextForEachFormatAndMakesNoFormula) {
  exportAs("Texto delimitado");
  // The control character and the tab each become a space, and text that a spreadsheet would take
  // for a formula gets an apostrophe: "=1+1" gives '=1+1 and "\t@x" gives ' @x. Column 2 is left
  // out, its heading included.
  EXPECT_EQ(contentsOf(stem + ".csv"),
      "\uFEFFDía;\"\"\"A\"\" & B\"\r\n05.03.2024;'=1+1\r\n;\"<b>Ñu</b>; \"\"sí\"\"\"\r\n;' "
      "@x\r\n;007_x0041_\r\n");

  exportAs("XML");
  exportAs("Página HTML");
  for (const char* extension : {".xml", ".html"}) {
    EXPECT_THAT(contentsOf(stem + extension),
        AllOf(HasSubstr("I+D &lt;2024&gt;"), HasSubstr("&quot;A&quot; &amp; B"),
            HasSubstr(">&lt;b&gt;Ñu&lt;/b&gt;; &quot;sí&quot;<"), Not(HasSubstr("oculto"))));
  }

  exportAs("Hoja de cálculo");
  // In a workbook _x0041_ is an escape for the letter A, so its first underscore is written as
  // _x005F_; unescaped, 007_x0041_ would be shown as 007A.
  EXPECT_THAT(memberOf(stem + ".xlsx", "xl/sharedStrings.xml"),
      AllOf(HasSubstr("<t>=1+1</t>"), HasSubstr("<t>007_x005F_x0041_</t>"),
          Not(HasSubstr("oculto"))));
  EXPECT_EQ(filesInFolder(), 4);
}

TEST_F(Export, TextThatIsNotUtf8OrNotACharacterLeavesTheFilesReadable) {
  // The literal is split after \xF1 because the "a" that follows is a hex digit and would join the
  // escape. EF BF BF is correct UTF-8 for U+FFFF, which XML does not allow; ED A0 80 encodes half
  // a surrogate pair and gives three U+FFFD, one for each byte.
  const QDAT names{{"0", "",
                       "Pe\xF1"
                       "a"},
      {"0", "", "Ríos\xEF\xBF\xBF"}, {"0", "", "\xED\xA0\x80Gil\xC3"},
      {"0", "", "Nuñez \xF0\x9F\x98\x80"}};
  const auto wellFormed = [](const std::string& xml) {
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd()) reader.readNext();
    return reader.hasError() ? reader.errorString().toStdString() : "";
  };
  exportAs("XML", names);
  const std::string xml = contentsOf(stem + ".xml");
  EXPECT_EQ(wellFormed(xml), "");
  EXPECT_THAT(
      xml, AllOf(HasSubstr(">Pe\uFFFDa<"), HasSubstr(">Ríos\uFFFD<"),
               HasSubstr(">\uFFFD\uFFFD\uFFFDGil\uFFFD<"), HasSubstr(">Nuñez \U0001F600<")));
  exportAs("Hoja de cálculo", names);
  EXPECT_EQ(wellFormed(memberOf(stem + ".xlsx", "xl/sharedStrings.xml")), "");
}

TEST_F(Export, OffersWhatTheOptionsNameAndPrintsWithoutAFile) {
  open("XML|PRT|");
  EXPECT_EQ(user.control("?LOC:FORMATO").choices, (Lines{"XML", "Impresión en PDF", "Impresora"}));
  user.choose("?LOC:FORMATO", "Impresora");
  EXPECT_FALSE(user.canUse("?LOC:ARCHIVO"));
  user.press("?OK");
  EXPECT_THAT(user.printed, HasSubstr("05.03.2024"));
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(filesInFolder(), 0);
}

TEST_F(Export, AsksBeforeReplacingAndKeepsTheFilesPermissionsAndLinks) {
  const std::string file = folder.path() + "/privado.html";
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  writeBytes(file, "antes");
  fs::permissions(file, ownerOnly);
  // The dialog is given the link, while the checks below read the file it points to: finding the
  // table there shows that the link was followed and not replaced.
  fs::create_symlink(file, *(user.fileToChoose = folder.path() + "/enlace.html"));
  open();
  user.press("?LookupFile");
  user.press("?OK");
  EXPECT_THAT(user.answer("?No"), HasSubstr("ya existe"));
  EXPECT_EQ(contentsOf(file), "antes");
  user.press("?OK");
  user.answer("?Yes");
  EXPECT_THAT(contentsOf(file), HasSubstr("<table"));
  EXPECT_EQ(fs::status(file).permissions(), ownerOnly);
}

// What the display's dialog chose is refused at once, and the name that was there stays, when the
// export could not write it or the program could not keep it as text.
TEST_F(Export, AChosenFileThatCannotBeWrittenIsRefusedAtOnce) {
  const KeptFile database(folder.path() + "/base.db");
  const KeptFile log(folder.path() + "/base.db-wal");
  open();
  const std::string named = user.value("?LOC:ARCHIVO");
  // The second path reaches base.db by way of the parent folder, so a comparison of spelling alone
  // would let it through.
  for (const auto& [chosen, reason] :
      {std::pair{folder.path() + "/base.db-wal", "es de la base de datos"},
          {folder.path() + "/../" + fs::path(folder.path()).filename().string() + "/base.db",
              "es de la base de datos"},
          {folder.path() + "/lista\xFF.html", "no es UTF-8 válido"}}) {
    SCOPED_TRACE(chosen);
    user.fileToChoose = chosen;
    user.press("?LookupFile");
    EXPECT_THAT(user.answer(), HasSubstr(reason));
    EXPECT_EQ(user.value("?LOC:ARCHIVO"), named);
  }
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("Se guardó el archivo:\n" + stem + ".html"));
}

TEST_F(Export, AFailureIsToldAndLeavesTheWindowOpen) {
  open();
  fs::create_directory(folder.path() + "/sub");
  // The link points to itself, so resolving a path through it cannot end and the system gives up
  // with an error.
  fs::create_directory_symlink("vuelta", folder.path() + "/vuelta");
  const std::string tooLong(300, 'x');
  constexpr auto kTooLong = "El nombre del archivo o de una de sus carpetas es demasiado largo.";
  for (const auto& [path, reason] : {std::pair{stem + "/otra/lista", "La carpeta no existe."},
           {folder.path() + "/" + tooLong, kTooLong},
           {folder.path() + "/" + tooLong + "/lista", kTooLong},
           {folder.path() + "/vuelta/lista",
               "El camino al archivo pasa por demasiados enlaces simbólicos."},
           {folder.path() + "/", "Ese nombre no es de un archivo."},
           {folder.path() + "/sub/..", "Ese nombre no es de un archivo."},
           {folder.path() + "/sub/.", "Ese nombre no es de un archivo."},
           {folder.path() + "/otra/..", "Ese nombre no es de un archivo."}}) {
    user.type("?LOC:ARCHIVO", path);
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("No se pudo exportar.\n" + std::string(reason))) << path;
    EXPECT_EQ(user.front(), "KVX55:WinExpExcel");
  }
  EXPECT_TRUE(fs::is_empty(folder.path() + "/sub"));
  EXPECT_EQ(filesInFolder(), 2);

  // A name without its folder, while the folder that the program works in is gone.
  const fs::path workedIn = fs::current_path();
  // The working folder belongs to the whole process, so it is put back before the answer is
  // checked and later tests run.
  fs::current_path(folder.path() + "/sub");
  fs::remove(folder.path() + "/sub");
  user.type("?LOC:ARCHIVO", "lista");
  user.press("?OK");
  fs::current_path(workedIn);
  EXPECT_THAT(user.answer(), HasSubstr("No se pudo exportar.\nLa carpeta no existe."));
}

// The spreadsheet library packs the workbook from temporary files of its own, and the disk may cut
// those short as well as the workbook itself.
TEST_F(Export, AWorkbookThatTheDiskTookOnlyPartOfIsToldAndLeavesNoFile) {
  QDAT names;
  // The unsigned product wraps at 2^32, and with an odd factor 1000 different persons give 1000
  // different numbers: 1 gives 2654435761 and 2 gives 1013904226. Such scattered digits compress
  // badly, which helps to keep the workbook above the limits below.
  for (unsigned person = 1; person <= 1000; ++person)
    names.push_back({"0", "", "Persona " + std::to_string(person * 2654435761U)});
  open("EXCEL|", names);
  for (const rlim_t room : {4096, 8192}) {
    SCOPED_TRACE(room);
    testing::internal::CaptureStderr();
    {
      const FileSizeLimit fullDisk(room);
      user.press("?OK");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(user.answer(),
        testing::EndsWith("No se pudo exportar.\nNo queda espacio para el archivo."));
    EXPECT_EQ(user.front(), "KVX55:WinExpExcel");
    EXPECT_EQ(filesInFolder(), 0);
  }
}

TEST_F(Export, AWriteThatFailsHalfwayLeavesTheOldFileAndNoDraft) {
  writeBytes(stem, "antes");
  const auto fillTheDisk = [](const fs::path& draft) {
    writeBytes(draft, "desp");
    // /dev/full refuses a write for lack of space, so the failure comes when the draft already
    // holds "desp".
    writeBytes("/dev/full", "ués");
  };
  EXPECT_THAT([&] { replaceFile(stem, fillTheDisk); },
      testing::ThrowsMessage<std::runtime_error>(HasSubstr("No queda espacio")));
  EXPECT_EQ(contentsOf(stem), "antes");
  EXPECT_EQ(filesInFolder(), 1);
}

}  // namespace
}  // namespace tq::test
