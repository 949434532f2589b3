// The Qt display, worked with real key and mouse events.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "desktop/theme.h"
#include "host/main_window.h"
#include "platform/kvx55/calendar.h"
#include "platform/kvx55/export.h"
#include "platform/runtime/file.h"
#include "platform/runtime/text.h"
#include "platform/tqlq/tqlq.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/offscreen.h"
#include "support/program.h"

namespace tq::test {
namespace {

// Runs a procedure in a desktop::WindowThread on an offscreen Qt application, while the test plays
// the user from its own thread. open() starts the procedure, press() and click() send one event
// through the window, and each of the three ends in settle(), so that what front(), control(),
// list() and highlighted() then read is the outcome of that event. A test that calls QTest
// directly has to call settle() itself before it checks anything. Tests that open several windows
// in turn reuse one thread_ member.
class Desktop : public DatabaseTest {
 protected:
  Desktop() {
    // Many tests rest on how these rows sort. By code, DIR comes before TEC and ANDA before LIDE,
    // so the first row is DIR or ANDA. By description, "Dirección" comes before "Ventas", so LIDE
    // comes first. A row added here shifts those expectations.
    execute(
        "INSERT INTO HABT VALUES ('DIR', 'Directivas', 25), ('TEC', 'Técnicas', 10);"
        "INSERT INTO HAB VALUES ('ANDA', 'Ventas', 'TEC'), ('LIDE', 'Dirección', 'DIR')");
  }

  void open(const Procedure& procedure) {
    // The new thread is built before the assignment destroys the one that was there, so a test
    // should close its last window before it opens another. Both callbacks are empty because the
    // fixture polls isBusy() instead of being told.
    thread_ = std::make_unique<desktop::WindowThread>(
        procedure, desktop::WindowThread::Listener{[] {}, [] {}});
    settle();
  }

  void settle() {
    // qWaitFor() handles Qt's events while it waits, which the windows and the timers of the tests
    // need. The limit is a minute. A failed ASSERT leaves this function alone: the test is marked
    // as failed but goes on with its next line.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !thread_->isBusy(); }, 60000));
  }
  bool hasWindow() const { return thread_->front() != nullptr; }
  // Needs an open window, since the pointer is followed unchecked. Where a key may have closed the
  // last one, ask hasWindow() first. The front window changes as forms and messages open, so ask
  // again after each key rather than keep the reference.
  desktop::WindowView& front() const { return *thread_->front(); }
  // The name has to be that of a control in the front window, because the result of the search is
  // followed unchecked. It gives the procedure's side of a control; the tests use findChild() for
  // the widget's side, and some compare the two.
  const ControlState& control(const char* name) const {
    return *findControl(front().state().body, name);
  }
  QTableView& list() const { return *front().findChild<QTableView*>("?BROWSE:1"); }
  // Gives the first cell of the highlighted row, which is the code in the lists used here. The row
  // has to be among those that the list holds at the moment: at() throws for an empty list or an
  // index beyond them.
  std::string highlighted() const {
    const ListState& rows = control("?BROWSE:1").list;
    return rows.rows.at(rows.highlighted)->cells[0];
  }

  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    // The key goes to the native window and not to a widget, so Qt itself finds the widget that
    // has the focus, with shortcuts and event filters on the way as for a real key.
    QTest::keyClick(front().windowHandle(), key, modifiers);
    settle();
  }

  /// Through the window, as a real click comes, so that Qt moves its own focus too.
  void click(QWidget* widget) {
    // The centre of the widget is converted to the window's coordinates, because the event is sent
    // to the window's handle. The widget therefore has to be visible, with nothing else lying over
    // its centre.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
        widget->mapTo(widget->window(), widget->rect().center()));
    settle();
  }

 private:
  // Declared before thread_ and so destroyed after it: the windows of the procedure need the Qt
  // application until they are gone.
  Offscreen application_;
  std::unique_ptr<desktop::WindowThread> thread_;
};

TEST_F(Desktop, TabbingOutOfAnUnknownCodeOpensItsList) {
  open(CO4::BRWHAB);
  press(Qt::Key_Insert);
  auto* type = front().findChild<QLineEdit*>("?HAB:TIPOCOMP");
  QTest::mouseClick(type, Qt::LeftButton);
  settle();
  EXPECT_EQ(front().findChild<QLabel*>("status")->text(), "Tipo");
  // "T" begins TEC but is no whole code, so leaving the entry with Tab has to open the list of
  // types instead of accepting it.
  press(Qt::Key_T, Qt::ShiftModifier);
  press(Qt::Key_Tab);
  ASSERT_EQ(front().state().id, "Tqco4:BrwHABT");

  // Row 0 is DIR, not the TEC that the typed "T" points to. The value found at the end can thus
  // only come from the row that the mouse picked. The form stays open beneath the list, which
  // keeps the pointer in type valid.
  const QPoint row = list().visualRect(list().model()->index(0, 1)).center();
  QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, row);
  settle();
  EXPECT_EQ(type->text(), "DIR");
}

// A text is drawn as its characters: no font joins "==>" into an arrow or "fi" into one letter,
// in a fixed text, an entry, a button or a list.
TEST_F(Desktop, EveryTextIsDrawnAsItsCharacters) {
  open([] { callWith(Request::Insert, CO4::FRMCUR); });
  const QString texts[] = {"Variable de Usuario ==> CUR:TPCurso", "fi ffl -> <= != ===", "1x2"};
  ASSERT_EQ(front().findChild<QLabel*>("?STRING1")->text(), texts[0]);
  for (const QWidget* widget : front().findChildren<QWidget*>()) {
    // The raw font maps each character straight to its glyph, with no shaping. The layout below
    // shapes the text as a widget with this font would. If "==>" were joined into an arrow, the
    // layout would give other glyphs, or fewer, and the two sequences would differ.
    const QRawFont font = QRawFont::fromFont(widget->font());
    for (const QString& text : texts) {
      QTextLayout layout(text, widget->font());
      // A QTextLayout has no glyph runs until at least one line has been laid out, so without
      // these three calls the list would stay empty.
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      QList<quint32> drawn;
      // One text may be split into several runs, so they are joined in order before they are
      // compared with the whole text.
      for (const QGlyphRun& run : layout.glyphRuns()) drawn += run.glyphIndexes();
      EXPECT_EQ(drawn, font.glyphIndexesForString(text))
          << widget->metaObject()->className() << ' ' << text.toStdString();
    }
  }
}

TEST_F(Desktop, TypingAheadThroughWindowsThatAreNotOpenYetLosesNothing) {
  open(CO4::BRWHAB);
  {
    // The block ends the Turn before settle() is called, so that the procedure can go on and take
    // the keys that have piled up. All of them are sent while the first list is still the front
    // window.
    const Turn keepsTheProcedureBusy;
    QTest::keyClick(&front(), Qt::Key_I, Qt::AltModifier);
    // The code keeps four characters, so "NUEVA" becomes "NUEV". The "T" is no whole code: its Tab
    // has to open the list of types, and the Enter after it picks TEC there. The Tab and Space
    // that follow belong to the form again and store the row. A key lost or handed to the wrong
    // window would change the stored row.
    QTest::keyClicks(&front(), "NUEVA\tTecleada a ciegas\tT\t\r");
    QTest::keyClick(&front(), Qt::Key_Tab);
    QTest::keyClick(&front(), Qt::Key_Space);
  }
  settle();
  // Codes above 'M' leave out ANDA and LIDE, so a single line also proves that the row was stored
  // once.
  EXPECT_EQ(query("SELECT * FROM HAB WHERE HABILIDAD > 'M'"), Lines{"NUEV|Tecleada a ciegas|TEC"});
  EXPECT_EQ(highlighted(), "NUEV");
}

TEST_F(Desktop, TheHotKeysAndTheHistoryKeyArrive) {
  open(CO4::BRWHAB);
  press(Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(front().windowTitle(), "Ayuda");
  press(Qt::Key_Escape);
  press(Qt::Key_F12, Qt::AltModifier);
  press(Qt::Key_S);
  EXPECT_EQ(front().state().id, "KVX045");

  // Escape leaves the window that the hot key opened. The first Return opens the highlighted ANDA,
  // the second accepts it, and Insert opens an empty form. The history key then has ANDA as the
  // last record to copy from.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return, Qt::Key_Insert})
    press(key);
  press(Qt::Key_QuoteLeft, Qt::ControlModifier);
  EXPECT_EQ(front().findChild<QLineEdit*>("?HAB:HABILIDAD")->text(), "ANDA");
}

TEST_F(Desktop, ATextBoxTakesLinesAndWhenFullRefusesWhatIsTypedRatherThanLoseItsEnd) {
  open([] { TQCO4::BRWIDD_S(); });
  press(Qt::Key_Insert);
  // The code comes out in capitals, and Enter within the text box adds a line instead of accepting
  // the form. That is why the form is accepted with Alt+O below.
  QTest::keyClicks(&front(), "ab\tuno\rdos");
  settle();
  EXPECT_EQ(front().findChild<QLineEdit*>("?IDD:IND_DESCR")->text(), "AB");
  press(Qt::Key_O, Qt::AltModifier);
  // A line break is stored as a single "\n", whatever key or paste it came from.
  EXPECT_EQ(query("SELECT DESCRIPCION FROM IDD"), Lines{"uno\ndos"});

  // Showing a text and passing through it is no edit, or Escape would ask.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape}) press(key);
  // Being back on the list shows that no question came up. A message would be the front window
  // here, with another identifier.
  ASSERT_EQ(front().state().id, "Tqco4:BrwIDD_S");

  for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Tab}) press(key);
  // Ctrl+H copies the field from the record saved before, here with its line break. It gives the
  // next step a text of 7 characters to type in front of.
  press(Qt::Key_H, Qt::ControlModifier);
  auto* box = front().findChild<QPlainTextEdit*>("?IDD:DESCRIPCION");
  EXPECT_EQ(box->toPlainText(), "uno\ndos");
  press(Qt::Key_Home, Qt::ControlModifier);
  // The box holds 255 characters. "uno\ndos" already takes 7, so 248 of the 260 typed fit and the
  // last 12 are refused. A box that cut its end instead would have lost "uno\ndos".
  QTest::keyClicks(&front(), QString(260, 'x'));
  settle();
  EXPECT_EQ(control("?IDD:DESCRIPCION").value, std::string(248, 'x') + "uno\ndos");

  // An accent pasted apart from its letter takes no room of its own.
  QApplication::clipboard()->setText(desktop::qt(std::string(254, 'y') + "e\u0301"));
  // With everything selected, the paste replaces the text. It has 254 letters, an "e" and a
  // separate accent, which is 256 code points, but the accent joins its letter and makes 255.
  // Cutting before joining would leave a bare "e" at the end.
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(control("?IDD:DESCRIPCION").value, std::string(254, 'y') + "é");
}

// An accent pasted apart from its letter into a full text box, with the cursor inside the text, is
// part of what has just been pasted: that is what does not fit, never the text's end.
TEST_F(Desktop, AnAccentPastedApartIntoAFullTextBoxLosesNotTheTextsEnd) {
  open([] { TQCO4::BRWIDD_S(); });
  for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Tab}) press(key);
  press(Qt::Key_H, Qt::ControlModifier);
  // More than the box can hold, so what remains after the paste gives its width, and the test need
  // not state that number. The text is plain ASCII, so the size in bytes is also the number of
  // characters.
  QApplication::clipboard()->setText(QString(400, 'x'));
  press(Qt::Key_V, Qt::ControlModifier);
  const std::size_t width = control("?IDD:DESCRIPCION").value.size();
  // The "Z" marks the end of the text. Among nothing but "x" the loss of the last letter could not
  // be told from the loss of any other.
  const std::string full = std::string(width - 1, 'x') + "Z";
  QApplication::clipboard()->setText(desktop::qt(full));
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(control("?IDD:DESCRIPCION").value, full);

  press(Qt::Key_Home, Qt::ControlModifier);
  // The cursor now stands between two letters. Neither the "n" nor its accent has room there: the
  // accent must not stay behind on the "x" before the cursor, and the "Z" must not be pushed out.
  press(Qt::Key_Right);
  QApplication::clipboard()->setText(desktop::qt("ne\u0301"));
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(control("?IDD:DESCRIPCION").value, full);
}

// Bytes that another program stored and that are not UTF-8 are one character each to the program,
// and so on the screen too: one keystroke at the end of a full description costs one letter.
TEST_F(Desktop, ATextThatIsNotUtf8IsShownAndEditedAsTheProgramCountsIt) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "PostgreSQL keeps only UTF-8";
  // Half of a pair, a slash spelt too long, a cut euro sign, one past U+10FFFF, and two again.
  execute(
      "INSERT INTO MND VALUES ('ZZZ', "
      "CAST(x'EDA080C0AFE282F4908080EDA080C0AF' AS TEXT) || 'abcdefghijklmn')");
  // One mark for each of the six faulty sequences. With the fourteen letters after them they make
  // 20 characters, although the stored text has 30 bytes, so a count in bytes would disagree with
  // what is shown.
  const QString marks(6, QChar::ReplacementCharacter);
  open(CO4::BRWMND);
  EXPECT_EQ(list().model()->index(0, 1).data().toString(), marks + "abcdefghijklmn");

  press(Qt::Key_Return);
  ASSERT_EQ(front().state().id, "Co4:FrmMND");
  press(Qt::Key_Tab);
  EXPECT_EQ(front().findChild<QLineEdit*>("?MND:DESCRIPCION")->text(), marks + "abcdefghijklmn");
  press(Qt::Key_End);
  // Deleting the last letter frees the room of one character, which the "N" takes. Had the program
  // counted the marks differently from the screen, the "N" would be refused or more than the last
  // letter would be lost.
  press(Qt::Key_Backspace);
  QTest::keyClicks(&front(), "N");
  press(Qt::Key_Tab);
  press(Qt::Key_Return);
  // Once edited, the text is saved as it was shown: the faulty bytes are stored as replacement
  // characters in proper UTF-8.
  EXPECT_EQ(query("SELECT DESCRIPCION FROM MND"), Lines{marks.toStdString() + "abcdefghijklmN"});
}

// A NUL that comes with pasted text goes, as it does from an entry, and the rest stays.
TEST_F(Desktop, ATextBoxDropsAPastedNulAndKeepsWhatFollowsIt) {
  open([] { TQCO4::BRWHEVQ(); });
  press(Qt::Key_Insert);
  QTest::keyClicks(&front(), "P1\tANDA");
  click(front().findChild<QPlainTextEdit*>("?HEVQ:PREGUNTA"));
  // The length has to be given, because otherwise the text would end at its NUL: "uno", the NUL
  // and "dos tres" make 3 + 1 + 8 = 12 bytes.
  QApplication::clipboard()->setText(QString::fromUtf8("uno\0dos tres", 12));
  press(Qt::Key_V, Qt::ControlModifier);
  press(Qt::Key_Tab);
  EXPECT_EQ(front().findChild<QPlainTextEdit*>("?HEVQ:PREGUNTA")->toPlainText().toStdString(),
      "unodos tres");
  // The description, which nobody typed, takes its text from the question once the box is left, so
  // the NUL has to be gone from both.
  EXPECT_EQ(control("?HEVQ:DESCRIPCION").value, "unodos tres");
  QTest::keyClicks(&front(), "1");
  press(Qt::Key_Return);
  EXPECT_EQ(query("SELECT PREGUNTA, DESCRIPCION FROM HEVQ"), Lines{"unodos tres|unodos tres"});
}

TEST_F(Desktop, AWindowsStatusStaysInSightBesideThatOfItsControl) {
  open([] { callWith(Request::View, TQCO4::FRMCEVP); });
  // The label joins two texts with a middle dot: first that of the window, then that of the
  // control with the focus. Where the window has none, as in the form of the first test, the
  // control's stands alone.
  EXPECT_EQ(front().findChild<QLabel*>("status")->text(), "View Record · Limite");
}

TEST_F(Desktop, AHeaderClickSortsAndTheRightClickMenuPressesTheButtons) {
  open(CO4::BRWHAB);
  QHeaderView& header = *list().horizontalHeader();
  // 20 pixels into the second header, away from the edge between two headers, where the mouse
  // would resize a column instead of sorting.
  const QPoint description(header.sectionViewportPosition(1) + 20, 10);
  // A plain click sorts upwards, so "Dirección" brings LIDE to the top. With Shift the order is
  // reversed, so "Ventas" brings ANDA there.
  for (const auto& [modifier, first] :
      {std::pair{Qt::NoModifier, "LIDE"}, {Qt::ShiftModifier, "ANDA"}}) {
    QTest::mouseClick(header.viewport(), Qt::LeftButton, modifier, description);
    settle();
    EXPECT_EQ(list().model()->index(0, 0).data().toString(), first);
  }

  press(Qt::Key_Menu);
  // The second entry of the menu opens the form of the highlighted row. Triggering the action
  // stands for the click on it, and settle() has to follow because trigger() does not wait for the
  // procedure.
  list().findChild<QMenu*>()->actions().at(1)->trigger();
  settle();
  EXPECT_EQ(control("?HAB:HABILIDAD").value, "ANDA");
}

TEST_F(Desktop, ScrollingReadsOnWithoutMovingTheHighlight) {
  std::vector<Record> rows;
  // The codes are filled with zeros to four digits, so that their order as text is their order as
  // numbers. Digits also sort before DIR and TEC, so the row at position N has the code N.
  for (int number = 0; number < 500; ++number) rows.push_back({zeroFilled(number, 4), "", 0.0});
  HABT.add(rows);
  open(TQCO4::BRWHABT);
  const auto topRow = [&] { return list().indexAt({5, 5}).data().toString().toStdString(); };
  for (int step = 0; step < 450; ++step) {
    list().verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Waiting after each step lets the procedure read the rows that come next, so that the next
    // step has somewhere to go.
    settle();
  }
  EXPECT_EQ(topRow(), "0450");
  // The highlight stayed on "0000" during the scrolling, so Down moves it to "0001" and not to a
  // row near "0450". The list has to come back to show it, which is why the top row may then be no
  // later than "0001".
  press(Qt::Key_Down);
  EXPECT_EQ(highlighted(), "0001");
  EXPECT_LE(topRow(), "0001");
}

TEST_F(Desktop, TheScrollBarsHandleLiesWhereTheRowsInViewDoAmongAllAndDroppedAtAnEndGoesThere) {
  std::vector<Record> rows;
  // With DIR and TEC there are 5012 rows, the two lettered codes last. TEC is therefore the row to
  // expect at the bottom, and "0000" at the top.
  for (int number = 0; number < 5010; ++number) rows.push_back({zeroFilled(number, 4), "", 0.0});
  HABT.add(rows);
  open(TQCO4::BRWHABT);
  // This is a scroll bar of the list's own, found by name. It stands for all the rows of the table
  // and is not the verticalScrollBar() used in the test before.
  auto* bar = list().findChild<QScrollBar*>("extent");
  const int bottom = bar->height();
  // toInt() gives 0 for a code in letters. If DIR or TEC were the top row, the check at the bottom
  // would fail, as it should with a view of several rows.
  const auto topRow = [&] { return list().indexAt({5, 5}).data().toString().toInt(); };
  // Halfway down, the highlighted row is far out of view, and stays highlighted.
  for (const auto& [from, to, top, row] : {std::tuple{10, bottom / 2, 2505, ""},
           {bottom / 2, bottom, 5000, "TEC"}, {bottom - 10, 0, 0, "0000"}}) {
    QTest::mousePress(bar, Qt::LeftButton, {}, {6, from});
    QTest::mouseMove(bar, {6, to});
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {6, to});
    settle();
    // Half the height stands for half the rows, about 2505. The wide tolerance is there because a
    // position in pixels, and one estimated within the table, can name a row only roughly.
    EXPECT_NEAR(topRow(), top, 500) << to;
    // An empty text in the table of cases means that the highlighted row is not looked up, since
    // highlighted() can only read a row that the list holds at the moment.
    EXPECT_EQ(*row == 0 ? "" : highlighted(), row);
  }
  press(Qt::Key_Down);
  EXPECT_EQ(highlighted(), "0001");
}

TEST_F(Desktop, EveryListOfTheProgrammesShowsItsHeadersWholeWithoutScrollingSideways) {
  execute(
      "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('PROYECTOS', 'Gestión de proyectos');"
      "INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, ESTADO) VALUES "
      "('PROYECTOS', '2027012900000001', '20270129', '20270227', 'A');"
      "INSERT INTO PCRR VALUES ('PROYECTOS', '2027012900000001', 'PROYECTOR', "
      "'Proyector de video con pantalla, cables y control remoto', 12345, '1')");
  open(TQCO4::BRWPCR);
  const QList<QTableView*> lists = front().findChildren<QTableView*>();
  // The number is asserted so that the loop below cannot pass by looking at fewer lists than the
  // window has.
  ASSERT_EQ(lists.size(), 4);
  for (QTableView* shown : lists) {
    // A horizontal bar whose maximum is 0 has nothing to scroll: the columns together are no wider
    // than the view.
    EXPECT_EQ(shown->horizontalScrollBar()->maximum(), 0) << shown->objectName().toStdString();
    QHeaderView& header = *shown->horizontalHeader();
    // The words are measured in a demi-bold font of 12 pixels set here, not in the one that the
    // header reports. The measure holds only while headers are drawn that way, so a change of
    // their style has to be repeated here.
    QFont title = header.font();
    title.setWeight(QFont::DemiBold);
    title.setPixelSize(12);
    for (int column = 0; column < header.count(); ++column) {
      // A header may take two lines, but no word of it is cut, inside the margins of its cell.
      const QString text = shown->model()->headerData(column, Qt::Horizontal).toString();
      int widest = 0;
      for (const QString& word : text.split(' '))
        widest = std::max(widest, QFontMetrics(title).horizontalAdvance(word));
      // The 14 pixels are the margins of both sides together. A header whose longest word is 60
      // pixels wide thus needs a column of at least 74.
      EXPECT_GE(header.sectionSize(column), widest + 14) << text.toStdString();
    }
  }
}

// On a screen of 1366 by 768, with the sample's descriptions.
TEST_F(Desktop, TheProgrammeAndCourseWindowsFitWithTheirButtonsWordedAndTheirDescriptionsWhole) {
  execute(
      "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('ALTURAS', 'Trabajo seguro en alturas');"
      "INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, ESTADO) VALUES "
      "('ALTURAS', '2026110205551508', '20261214', '20261218', 'A');"
      "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI, HORAINI, HORAFIN) VALUES "
      "('ALTURAS', '2026110205551508', '00001', '20261214', 2880001, 4320001);"
      "INSERT INTO PCRR VALUES ('ALTURAS', '2026110205551508', 'ARNES', "
      "'Arnés de cuerpo completo', 12, ''), ('ALTURAS', '2026110205551508', 'CASCO', "
      "'Casco con barboquejo', 12, '')");
  // The key is the name of a button up to its colon, so the buttons of a second or third list in
  // the same window, such as "?Insert:2", are looked up as "?Insert". The "&" marks the letter
  // that works with Alt, and it is part of the text that is compared.
  const std::map<std::string, std::string> words{
      {"?Insert", "&Insertar"}, {"?Change", "&Cambiar"}, {"?Delete", "&Borrar"}};
  for (const Procedure& window :
      {Procedure(TQCO4::BRWPCR), Procedure(TQCO4::SLCPCR), Procedure(CO4::BRWCUR)}) {
    open(window);
    const std::string id = front().state().id;
    EXPECT_LE(front().width(), 1366) << id;
    for (const auto* button : front().findChildren<QAbstractButton*>()) {
      const std::string name = button->objectName().toStdString();
      // Without a colon find() gives npos, and substr() then returns the whole name. Buttons with
      // other names are not in the map and are passed over.
      const auto word = words.find(name.substr(0, name.find(':')));
      if (word != words.end() && button->isVisible()) {
        EXPECT_EQ(button->text().trimmed().toStdString(), word->second) << id << ' ' << name;
      }
    }
    for (const auto* shown : front().findChildren<QTableView*>()) {
      const ListState& rows = control(shown->objectName().toStdString().c_str()).list;
      for (std::size_t column = 0; column < rows.columns.size(); ++column) {
        // Narrow columns and those aligned to the right are left out, so that the check is about
        // descriptions and not about codes, dates and numbers.
        if (rows.columns[column].width <= 30 || rows.columns[column].align == Align::Right)
          continue;
        for (const auto& row : rows.rows) {
          const int needed =
              shown->fontMetrics().horizontalAdvance(desktop::qt(row->cells[column]));
          // Column numbers in the procedure's list and sections of the header have to match one to
          // one. The extra 14 pixels are the cell's margins, as for the headers above.
          EXPECT_GE(shown->horizontalHeader()->sectionSize(static_cast<int>(column)), needed + 14)
              << id << ' ' << row->cells[column];
        }
      }
    }
    // Closes the window before the next turn, whose open() replaces the thread.
    press(Qt::Key_Escape);
  }
}

// A text wider than a column is ever measured for still comes first when the window widens.
TEST_F(Desktop, RoomToSpareGoesFirstToADescriptionThatItLetsShowWhole) {
  const std::string question =
      "Describa una ocasión en la que guio a su equipo durante un cambio difícil. ¿Qué hizo y "
      "cuál fue el resultado?";
  execute(
      "INSERT INTO HEVQ (CODPREGUNTA, HABILIDAD, DESCRIPCION, PREGUNTA, FACTOR, ESTADO) "
      "VALUES ('G001', 'LIDE', 'Cambio difícil', " +
      FNSQLFMT(question) + ", 20, 'A')");
  open(TQCO4::BRWHEVQ);
  // Only a window wider than its columns need has room to share out. The layout follows the new
  // size once the events are handled, hence the settle() after it.
  front().resize(1366, 740);
  settle();
  const QHeaderView& header = *list().horizontalHeader();
  // Section 3 is the column of the question. It has to take the whole text and its margins of 14
  // pixels, although the text is far longer than a usual description.
  EXPECT_GE(
      header.sectionSize(3), list().fontMetrics().horizontalAdvance(desktop::qt(question)) + 14);
}

TEST_F(Desktop, TheScrollBarOfADependentListSpansItsOwnRowsNotTheWholeTable) {
  execute("INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('A', 'Pocos'), ('B', 'Muchos')");
  std::vector<Record> rows;
  // The first 400 rows belong to course A and the other 5000 to B. The list opens on A, so a bar
  // that spanned the whole table would show about 5400.
  for (int number = 0; number < 5400; ++number)
    rows.push_back({number < 400 ? "A" : "B", zeroFilled(number, 4), "", std::int64_t{1}});
  CURR.add(rows);
  open(TQCO4::BRWCURR);
  QTableView& resources = *front().findChild<QTableView*>("?LIST");
  auto* bar = resources.findChild<QScrollBar*>("extent");
  // In Qt the maximum of a scroll bar is the last position of the top row, which is one page less
  // than the total. Adding the page back gives the number of rows.
  EXPECT_NEAR(bar->maximum() + bar->pageStep(), 400, 5);

  const auto topRow = [&] { return resources.indexAt({5, 5}).data().toString().toInt(); };
  QTest::mousePress(bar, Qt::LeftButton, {}, {6, 10});
  QTest::mouseMove(bar, {6, bar->height() / 2});
  QTest::mouseRelease(bar, Qt::LeftButton, {}, {6, bar->height() / 2});
  settle();
  // Halfway along 400 rows is row 200. With the bar over the whole table the same drag would aim
  // at row 2700, which is not one of A's.
  EXPECT_NEAR(topRow(), 200, 40);
}

TEST_F(Desktop, TheMouseNeverShowsATabOrACursorThatTheProcedureDoesNotHave) {
  open([] { callWith(Request::Insert, TQCO4::FRMPCR); });
  // Qt gives the keyboard focus only within an active window, so focusWidget() could not be
  // compared with the procedure's focus before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&front()));
  auto* tabs = front().findChild<QTabBar*>();
  // One notch of the wheel downwards. A QTabBar left to itself would go to its next tab, while the
  // procedure would still be on the first.
  QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(tabs, &wheel);
  EXPECT_EQ(tabs->currentIndex(), 0);

  auto* dropList = front().findChild<QComboBox*>("?PCR:ESTADO");
  click(dropList);
  // The click opens the drop list's popup, which has to go before the focus of the window itself
  // can be looked at.
  dropList->hidePopup();
  EXPECT_EQ(front().focusWidget()->objectName().toStdString(), front().state().focus);

  QTest::keyClicks(&front(), "NINGUNO");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  settle();
  // The click on the second tab has to bring up another window because of what was typed. The tab
  // bar beneath must still show the first tab, since the procedure has not left that sheet.
  ASSERT_NE(&front(), tabs->window());
  EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(Desktop, AClickOnAGreyedEntryIsNoInput) {
  open([] {
    KVX55::WINEXPEXCEL({{1, "Nombre", 30, "@s30"}}, QDAT(100, {"Peña"}),
        {"1,", ";", "", "", "", "", "", "PRT|"}, 0, "Título", 0, 0, "lista");
  });
  ASSERT_TRUE(QTest::qWaitForWindowActive(&front()));
  press(Qt::Key_Down);  // To the printer, which needs no file.
  const auto edits = front().findChildren<QLineEdit*>();
  const auto greyed =
      std::find_if(edits.begin(), edits.end(), [](QLineEdit* edit) { return !edit->isEnabled(); });
  ASSERT_NE(greyed, edits.end());
  const std::string focus = front().state().focus;
  click(*greyed);
  // A click taken as input would have moved the focus or left a notice. The procedure has to be
  // exactly where it was before.
  EXPECT_EQ(front().state().notice, "");
  EXPECT_EQ(front().state().focus, focus);
  press(Qt::Key_Escape);
  EXPECT_FALSE(hasWindow());
}

TEST_F(Desktop, ANumberTypedAfterAClickReplacesTheOneShown) {
  open(TQCO4::BRWHABT);
  press(Qt::Key_Return);
  // Return on the list opened DIR, whose number is 25. The click puts the cursor into it, and the
  // digits typed next must replace the whole number rather than go in among its digits.
  click(front().findChild<QLineEdit*>("?HABT:PONDERADOR"));
  QTest::keyClicks(&front(), "40\r");
  settle();
  EXPECT_EQ(query("SELECT TIPOCOMP FROM HABT WHERE PONDERADOR = 40"), Lines{"DIR"});
}

TEST_F(Desktop, ADateTypedAfterAClickReplacesTheOneShown) {
  execute(
      "INSERT INTO MND VALUES ('COP', 'Peso'), ('USD', 'Dólar');"
      "INSERT INTO MNDC VALUES ('20240401', 'USD', 3900, 'COP')");
  open([] {
    // The record has to be read within the procedure, just before the form is called, because the
    // form changes the record that is current there. The values follow the order of the key:
    // currency, day, base currency.
    MNDC.MNDCLLAVE.readValues({"USD", std::int64_t{fromSqlDate("20240401")}, "COP"});
    callWith(Request::Change, CO4::FRMMNDC);
  });
  click(front().findChild<QLineEdit*>("?MNDC:FECHA"));
  // The day comes first and needs no leading zero: "6.3.2024" is the sixth of March, stored as
  // 20240306. Enter in the entry also accepts the form.
  QTest::keyClicks(&front(), "6.3.2024\r");
  settle();
  EXPECT_EQ(query("SELECT FECHA FROM MNDC"), Lines{"20240306"});
}

TEST_F(Desktop, BlanksBeforeADateOrANumberTakeNoRoomAndATooLongOneIsRefusedWhole) {
  execute("INSERT INTO MND VALUES ('COP', 'Peso'), ('USD', 'Dólar')");
  open([] {
    MND.MNDLLAVE.read("USD");
    callWith(Request::Insert, CO4::FRMMNDC);
  });
  // Each character is settled before the next, unlike with keyClicks(). A blank is therefore dealt
  // with on its own and cannot be hidden by the characters that follow it.
  const auto typeKeys = [this](const char* keys) {
    for (const char* each = keys; *each != '\0'; ++each) {
      QTest::keyClick(front().windowHandle(), *each);
      settle();
    }
  };
  typeKeys("  15.02.2024\t\t");  // Past the calendar's button.
  EXPECT_EQ(control("?MNDC:FECHA").value, "15.02.2024");
  // Eight blanks before the number would use up the room of its digits if they counted. It has to
  // arrive whole and is shown with its two decimals.
  typeKeys("        4012\tCOP\t");
  EXPECT_EQ(control("?MNDC:TASA").value, "4012.00");

  click(front().findChild<QLineEdit*>("?MNDC:FECHA"));
  // One digit too many. Cut to the ten characters of a date it would read 15.02.2024, which is
  // valid but not what was typed, so it has to be refused whole. After the message it is still in
  // the entry, to be corrected.
  typeKeys("15.02.20245\t");
  ASSERT_TRUE(front().state().isMessage);
  EXPECT_THAT(control("?Message").value, HasSubstr("«15.02.20245» no es un valor válido"));
  press(Qt::Key_Return);
  EXPECT_EQ(control("?MNDC:FECHA").value, "15.02.20245");
  click(front().findChild<QLineEdit*>("?MNDC:FECHA"));
  typeKeys("  15.02.2024\r");
  // The amount and the currency entered before the refusal are stored too, so the message cost
  // nothing that was already typed.
  EXPECT_EQ(query("SELECT * FROM MNDC"), Lines{"20240215|USD|4012|COP"});
}

TEST_F(Desktop, UnderAHeaderSortByANumberTheLocatorKeepsWhatIsTypedWhole) {
  execute(
      "INSERT INTO CUR VALUES ('JEFES', 'Escuela', '', ''), ('VENTAS', 'Vender', '', '');"
      "INSERT INTO CHA VALUES ('JEFES', 'LIDE', 30), ('VENTAS', 'LIDE', 5)");
  open([] {
    // Set before the call, so that the list shows the courses of this competency: JEFES with 30
    // and VENTAS with 5.
    CHA.HABILIDAD = "LIDE";
    TQCO4::BRWCHA();
  });
  QHeaderView& header = *list().horizontalHeader();
  // Sorts by the third column, a number, which puts VENTAS with 5 before JEFES with 30. The
  // locator then looks for a number and not for a code.
  QTest::mouseClick(
      header.viewport(), Qt::LeftButton, {}, {header.sectionViewportPosition(2) + 20, 10});
  settle();
  auto* locator = front().findChild<QLineEdit*>("?CHA:CURSO");
  click(locator);
  // 18 blanks and three characters, 21 in all, typed into the locator that otherwise takes a
  // course's code. None may be dropped, or the number searched for would be another.
  const QString typed = QString(18, ' ') + "5,5";
  for (const QChar each : typed) {
    QTest::keyClick(front().windowHandle(), each.toLatin1());
    settle();
  }
  EXPECT_EQ(locator->text().toStdString(), typed.toStdString());
  press(Qt::Key_Return);
  // The comma is read as the decimal sign, and the search goes to the first row that is not below
  // 5.5. That is JEFES with 30; a locator that had kept only the "5" would have found VENTAS.
  EXPECT_EQ(highlighted(), "JEFES");
}

TEST_F(Desktop, AValuePastedByMistakeIntoANumberIsRefusedInAMessageThatShowsWhole) {
  execute("INSERT INTO MND VALUES ('USD', 'Dólar')");
  open([] {
    MND.MNDLLAVE.read("USD");
    callWith(Request::Insert, CO4::FRMMNDC);
  });
  click(front().findChild<QLineEdit*>("?MNDC:TASA"));
  // A value of 400 digits has no blank at which a line could break, so it would stretch the
  // message if it were shown in full.
  QApplication::clipboard()->setText(QString(400, '7'));
  press(Qt::Key_V, Qt::ControlModifier);
  press(Qt::Key_Tab);
  ASSERT_TRUE(front().state().isMessage);
  EXPECT_THAT(
      control("?Message").value, HasSubstr(std::string(40, '7') + "…» no es un valor válido"));
  // Every line of the message lies within the window.
  for (const QLabel* label : front().findChildren<QLabel*>()) {
    EXPECT_LE(label->minimumSizeHint().width(), label->width()) << label->text().toStdString();
  }
  press(Qt::Key_Return);
  // Only the message shortens the value. The entry keeps all 400 digits.
  EXPECT_EQ(control("?MNDC:TASA").value, std::string(400, '7'));
}

TEST_F(Desktop, ACodeInSmallLettersOrPastedWithALineBreakFindsItsRowAndPastedWordsKeepApart) {
  execute("INSERT INTO HABT VALUES ('ZONA', 'Zonales', 5)");
  open(CO4::BRWHAB);
  press(Qt::Key_Insert);
  QTest::keyClicks(&front(), "NUEV\tNueva\ttec");
  // Enter accepts the form, and "tec" then opens the list on the row that it matches without
  // regard to case. Picking that row goes on with the saving, so one more Return is enough to
  // store the record with the code TEC.
  press(Qt::Key_Return);
  ASSERT_EQ(front().state().id, "Tqco4:BrwHABT");
  EXPECT_EQ(highlighted(), "TEC");
  press(Qt::Key_Return);
  EXPECT_EQ(query("SELECT * FROM HAB WHERE HABILIDAD = 'NUEV'"), Lines{"NUEV|Nueva|TEC"});

  // The line break at the end is dropped, so the code is DIR exactly. No list opens, and a single
  // Return stores the row.
  QApplication::clipboard()->setText("DIR\r\n");
  press(Qt::Key_Insert);
  QTest::keyClicks(&front(), "PEGA\tPegada\t");
  press(Qt::Key_V, Qt::ControlModifier);
  press(Qt::Key_Return);
  EXPECT_EQ(query("SELECT * FROM HAB WHERE HABILIDAD = 'PEGA'"), Lines{"PEGA|Pegada|DIR"});

  // Words keep apart.
  QApplication::clipboard()->setText("Técnicas\r\nde campo\t(x)\n");
  press(Qt::Key_Insert);
  QTest::keyClicks(&front(), "TECN\t");
  // The break and the tab within the text become one blank each, and the break at its end goes. A
  // pasted tab does not move to the next entry; the typed one after it does.
  press(Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(&front(), "\tZONA");
  press(Qt::Key_Return);
  EXPECT_EQ(query("SELECT * FROM HAB WHERE HABILIDAD = 'TECN'"),
      Lines{"TECN|Técnicas de campo (x)|ZONA"});

  // A break takes the room of the blank that it becomes, however many characters it had.
  const std::string full(97, 'x');
  QApplication::clipboard()->setText(desktop::qt(full + " \r\n yz"));
  press(Qt::Key_Insert);
  QTest::keyClicks(&front(), "ANCH\t");
  press(Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(&front(), "w\tZONA");
  press(Qt::Key_Return);
  EXPECT_EQ(query("SELECT DESCRIPCION FROM HAB WHERE HABILIDAD = 'ANCH'"), Lines{full + " yz"});
}

TEST_F(Desktop, APastedAccentIsOneCharacterWithItsLetter) {
  execute("INSERT INTO HABT VALUES ('ZONA', 'Zonales', 5)");
  open(CO4::BRWHAB);
  // Five code points, but four characters once the accent joins its "e", which is just what the
  // code holds. Counted before joining, the accent would be cut off and "abce" stored.
  QApplication::clipboard()->setText(desktop::qt("abce\u0301"));
  press(Qt::Key_Insert);
  press(Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(&front(), "\tNueva\tZONA");
  press(Qt::Key_Return);
  EXPECT_EQ(query("SELECT * FROM HAB WHERE TIPOCOMP = 'ZONA'"), Lines{"abcé|Nueva|ZONA"});
}

TEST_F(Desktop, ADoubleClickOpensTheLastRowInViewAndChangesADaysMarkOnlyOnItsBox) {
  std::vector<Record> rows;
  for (int number = 0; number < 40; ++number) rows.push_back({zeroFilled(number, 4), "", 0.0});
  HABT.add(rows);
  open(TQCO4::BRWHABT);
  QWidget& viewport = *list().viewport();
  // Four pixels above the lower edge, where the last row may be in view only in part.
  const QPoint foot(20, viewport.height() - 4);
  // Read before the click, because the click may scroll the list to show that row whole. Another
  // row then lies under the pointer when the double click comes, and the form must still open the
  // one first clicked.
  const std::string last = list().indexAt(foot).data().toString().toStdString();
  QTest::mouseClick(&viewport, Qt::LeftButton, {}, foot);
  QTest::mouseDClick(&viewport, Qt::LeftButton, {}, foot);
  settle();
  ASSERT_EQ(front().state().id, "Tqco4:FrmHABT");
  EXPECT_EQ(control("?HABT:TIPOCOMP").value, last);
  press(Qt::Key_Escape);

  execute(
      "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('C', 'Curso');"
      "INSERT INTO PCR (CURSO, CNSPCR) VALUES ('C', 'P1');"
      "INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI) VALUES ('C', 'P1', '01', '20240305');"
      "INSERT INTO EMP (EMPLEADO, DOCTO_IDENT, APELLIDO, NOMBRE) VALUES ('E1', '10', 'Peña', "
      "'Ana');"
      "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT, CATEGORIAAL, EMPLEADO) VALUES "
      "('C', 'P1', '10', 'Empleados', 'E1');"
      "INSERT INTO EHCU VALUES ('C', 'P1', '10', '01', '20240305', '')");
  open([] {
    // The window takes its course, programme, day and participant from the records that are
    // current, so they are read first, in the same procedure.
    PCR.PCRLLAVE.read("C", "P1");
    HCU.HCULLAVE.read("C", "P1", "01");
    EHC.EHCLLAVE.read("C", "P1", "10");
    TQCO4::BRWEHCU();
  });
  const auto cell = [&](int column) {
    return list().visualRect(list().model()->index(0, column)).center();
  };
  // A double click on a column other than the mark's must neither set the mark nor set it and take
  // it back; the empty value after both shows it. One click on the mark's own column is then
  // enough to store "1".
  for (const int column : {0, 2}) {
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, cell(column));
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, cell(column));
    settle();
  }
  EXPECT_EQ(query("SELECT ASISTIO FROM EHCU"), Lines{""});
  QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, cell(3));
  settle();
  EXPECT_EQ(query("SELECT ASISTIO FROM EHCU"), Lines{"1"});

  // Its help identifier is that of the institutions, but F1 explains this window.
  press(Qt::Key_F1);
  EXPECT_THAT(control("?Topic").value, testing::StartsWith("Muestra a todos los participantes"));
}

TEST_F(Desktop, TheCloseBoxWaitsItsTurnAndACallerPassesTheFocusToItsForm) {
  open(TQCO4::BRWHABT);
  // The list stays open under its form, so this reference remains good while front() moves on to
  // the form.
  QWidget& caller = front();
  press(Qt::Key_Insert);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&front()));
  caller.activateWindow();
  // Gives the activation of the caller time to arrive. Otherwise the form could still be the
  // active window when the next line looks, and the check would prove nothing.
  QTest::qWait(20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &front(); }));

  {
    const Turn keepsTheProcedureBusy;
    QTest::keyClicks(&front(), "NUEVO\tTecleado\r");
    // The request to close comes after the keys but while they still wait. If it overtook them,
    // the form would go before its Enter and the row would not be stored.
    front().close();
  }
  settle();
  EXPECT_EQ(query("SELECT DESCRIPCION FROM HABT WHERE TIPOCOMP = 'NUEVO'"), Lines{"Tecleado"});
}

TEST_F(Desktop, TheCalendarsMarkedDayFollowsItsMonthAndYear) {
  open([] { O_CALENDAR(fromSqlDate("20240131")); });
  // The names that begin with "qt_calendar_" are those that Qt gives to the parts of its own
  // calendar. If they were to change, findChild() would return null here.
  click(front().findChild<QWidget*>("qt_calendar_nextmonth"));
  // February has no day 31, so the day is brought back to its last, the 29th in 2024. The change
  // of year below brings it back again, since February 2031 has 28 days.
  EXPECT_EQ(control("?Calendar").value, "20240229");

  click(front().findChild<QWidget*>("qt_calendar_yearbutton"));
  auto* year = front().findChild<QSpinBox*>();
  year->selectAll();
  QTest::keyClicks(year, "2031");
  QTest::keyClick(year, Qt::Key_Return);
  settle();
  ASSERT_TRUE(hasWindow());
  EXPECT_EQ(control("?Calendar").value, "20310228");

  // Tab takes the year typed as well, and goes on to the next button, which the next key presses.
  click(front().findChild<QWidget*>("qt_calendar_yearbutton"));
  // These digits go through the window and not to the year's box, so they also depend on the click
  // having put the focus there.
  for (const char digit : std::string_view("2035")) QTest::keyClick(front().windowHandle(), digit);
  press(Qt::Key_Tab);
  EXPECT_EQ(control("?Calendar").value, "20350228");
  EXPECT_EQ(front().state().focus, "?Today");
  // Both sides are asked: the procedure's focus and Qt's own. If they differed, the Space that
  // follows would press another button than the one the procedure has reached.
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "?Today");
  press(Qt::Key_Space);
  EXPECT_EQ(control("?Calendar").value, sqlDate(today()));
}

// Names a key in the failure messages of the tests that walk through a table of keys.
std::string keyName(Qt::Key key) { return QKeySequence(key).toString().toStdString(); }

TEST_F(Desktop, EachKeyOnTheCalendarMovesItsDayOnce) {
  // Each date follows from the one before by a single move: Right is a day, Down a week, PageDown
  // a month. Right from the 10th gives the 11th; taken twice it would give the 12th, and all the
  // later steps would be off too.
  const struct {
    Qt::Key key;
    const char* marked;
  } steps[] = {{Qt::Key_Right, "20240111"}, {Qt::Key_Down, "20240118"},
      {Qt::Key_PageDown, "20240218"}, {Qt::Key_Left, "20240217"}, {Qt::Key_Up, "20240210"},
      {Qt::Key_PageUp, "20240110"}, {Qt::Key_Left, "20240109"}};
  // Written by the procedure when the calendar closes, so it may be read only once hasWindow() is
  // false.
  Day chosen = 0;
  open([&chosen] { chosen = O_CALENDAR(fromSqlDate("20240110")); });
  const auto* month = front().findChild<QCalendarWidget*>("?Calendar");
  for (const auto& step : steps) {
    // A key held down is pressed without its release.
    QTest::keyPress(front().windowHandle(), step.key);
    settle();
    EXPECT_EQ(control("?Calendar").value, step.marked) << keyName(step.key);
    // The calendar drawn by Qt and the value known to the procedure have to agree after each key,
    // or the user would accept another day than the one marked.
    EXPECT_EQ(month->selectedDate().toString("yyyyMMdd").toStdString(), step.marked);
    QTest::keyRelease(front().windowHandle(), step.key);
  }
  press(Qt::Key_Return);
  ASSERT_FALSE(hasWindow());
  EXPECT_EQ(sqlDate(chosen), "20240109");
}

// One Left from the last day of a programme of two days is its first day, within it.
TEST_F(Desktop, ADayPickedWithTheCalendarsKeysIsTheOneStored) {
  execute(
      "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('HOJAS', 'Hojas');"
      "INSERT INTO PCR (CURSO, CNSPCR, FECHAINI, FECHAFINAL, HORSDIA, MAXPARTCPTES, ESTADO)"
      "  VALUES ('HOJAS', '1', '20240302', '20240303', 3, 2, 'A');"
      "INSERT INTO HCU VALUES ('HOJAS', '1', '00001', '20240303', 2880001, 3240001)");
  open([] {
    CUR.CURLLAVE.read("HOJAS");
    PCR.PCRLLAVE.read("HOJAS", "1");
    HCU.HCULLAVE.read("HOJAS", "1", "00001");
    callWith(Request::Change, CO4::FRMHCU);
  });
  click(front().findChild<QWidget*>("?Button4"));
  ASSERT_EQ(front().state().id, "KVX55:Calendario");
  // From the 3rd to the 2nd of March. Taken twice, the key would reach the 1st, which lies before
  // the programme begins.
  press(Qt::Key_Left);
  press(Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(front().windowTitle(), "Registro horario curso");
  EXPECT_EQ(front().findChild<QLineEdit*>("?HCU:FECHAINI")->text(), "02.03.2024");
  click(front().findChild<QWidget*>("?OK"));
  EXPECT_FALSE(hasWindow());
  EXPECT_EQ(query("SELECT FECHAINI FROM HCU"), Lines{"20240302"});
}

// A control that acts on a key and leaves it to its parents, as the calendar does, has it only
// once as well.
TEST_F(Desktop, NoControlTakesAKeyTwice) {
  // With these the types are DIR, EXT, OTR and TEC. One Down from DIR gives EXT and two would give
  // OTR; with only two rows a second Down would stop at the end and go unnoticed.
  execute("INSERT INTO HABT VALUES ('EXT', 'Externas', 5), ('OTR', 'Otras', 5)");
  const Procedure studies = [] { callWith(Request::Insert, CO4::FRMESR); };
  const Procedure programme = [] { callWith(Request::Insert, TQCO4::FRMPCR); };
  const struct {
    Procedure window;
    const char* cursorOn;  ///< Reached with Tab.
    const char* typedFirst;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* shownBy;
    std::string shown;  ///< A list's highlighted row, a drop list's or sheet's entry, or a value.
  } cases[] = {
      {TQCO4::BRWHABT, "?BROWSE:1", "", Qt::Key_Down, {}, "?BROWSE:1", "EXT"},
      {TQCO4::BRWHABT, "?BROWSE:1", "", Qt::Key_End, {}, "?BROWSE:1", "TEC"},
      {studies, "?ESR:FCH_TJE", "10.01.2024", Qt::Key_Up, {}, "?ESR:FCH_TJE", "11.01.2024"},
      {studies, "?ESR:FCH_TJE", "10.01.2024", Qt::Key_Down, {}, "?ESR:FCH_TJE", "09.01.2024"},
      {studies, "?ESR:IND_PROF", "", Qt::Key_Space, {}, "?ESR:IND_PROF", "1"},
      {programme, "?PCR:CATEGORIAAL", "", Qt::Key_Down, {}, "?PCR:CATEGORIAAL", "1"},
      {programme, "?PCR:CATEGORIAAL", "", Qt::Key_PageDown, Qt::ControlModifier, "?CURRENTTAB",
          "1"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.cursorOn) + " " + keyName(each.key));
    open(each.window);
    // The limit of 40 keeps an entry that Tab does not reach from making an endless loop; the
    // assertion that follows then names the case.
    for (int tabs = 0; front().state().focus != each.cursorOn && tabs < 40; ++tabs)
      press(Qt::Key_Tab);
    ASSERT_EQ(front().state().focus, each.cursorOn);
    for (const char typed : std::string_view(each.typedFirst))
      QTest::keyClick(front().windowHandle(), typed);
    press(each.key, each.modifiers);
    const ControlState& shownBy = control(each.shownBy);
    // The same field of the table is compared with a different part of the state by kind of
    // control: the highlighted code of a list, the number of the chosen entry of a drop list or
    // sheet, or the text of any other.
    if (shownBy.kind == Kind::List) {
      EXPECT_EQ(highlighted(), each.shown);
    } else if (shownBy.kind == Kind::DropList || shownBy.kind == Kind::Sheet) {
      EXPECT_EQ(std::to_string(shownBy.chosen), each.shown);
    } else {
      EXPECT_EQ(shownBy.value, each.shown);
    }
    while (hasWindow()) press(Qt::Key_Escape);
  }
}

TEST_F(Desktop, TheMenuTakesArrowsAcrossItsColumnsAndADoubleClickOpensOneWindow) {
  host::MainWindow program("ana", true, "prueba");
  program.show();
  // Until the window is active it has no focus to move, and the arrows would be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program));
  // The path goes down, across to the next column, down twice and back. The entry where it ends
  // depends on how the menu is laid out, so moving entries changes the name expected below.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
    QTest::keyClick(program.windowHandle(), key);
  QWidget* entry = program.focusWidget();
  EXPECT_EQ(entry->objectName().toStdString(), "CO4:BRWPGC");

  int opened = 0;
  QObject::connect(
      qobject_cast<QAbstractButton*>(entry), &QAbstractButton::clicked, [&] { ++opened; });
  // A double click brings two presses, and a plain button would report a click for both. The
  // window of the entry would then open twice.
  QTest::mouseDClick(
      program.windowHandle(), Qt::LeftButton, {}, entry->mapTo(&program, QPoint(9, 9)));
  EXPECT_EQ(opened, 1);
}

TEST_F(Desktop, ExportsADocumentAPdfAndAPrintout) {
  const ScratchFolder folder;
  const std::string stem = folder.path() + "/lista";
  // Names the file in whichever of Qt's own dialogs comes up.
  QTimer dialogUser;
  std::string fileToName;
  // Qt's dialogs run a loop of their own while the test is still waiting in settle(), so they can
  // be worked only from a timer. It looks every 10 milliseconds and does nothing as long as no
  // dialog is up.
  QObject::connect(&dialogUser, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    // The last printer is the one that writes a file, whatever others the machine has.
    auto* printers = dialog->findChild<QComboBox*>("printers");
    if (printers != nullptr) printers->setCurrentIndex(printers->count() - 1);
    // Only the print dialog has a combo box called "printers", which tells it from the file
    // dialog. The line for the file has another name in each.
    dialog->findChild<QLineEdit*>(printers != nullptr ? "filename" : "fileNameEdit")
        ->setText(desktop::qt(fileToName));
    dialog->accept();
  });
  dialogUser.start(10);
  const auto openExport = [&](const std::string& outputs) {
    // Captured by copy, because the procedure runs on after openExport() has returned, when a
    // reference to its parameter would have no object behind it.
    open([=] {
      KVX55::WINEXPEXCEL({{1, "Nombre", 30, "@s30"}}, QDAT(100, {"<b>Peña</b> & Cía"}),
          {"1,", ";", "", "", "", "", "", outputs}, 0, "Título", 0, 0, stem);
    });
  };

  openExport("WORD|");
  // Has to be set before the dialog opens, since the timer reads it by reference and may answer at
  // once. The same holds for the printout below.
  fileToName = stem + "-elegida.odt";
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}) press(key);
  press(Qt::Key_X, Qt::AltModifier);
  // The exported document is an archive, and content.xml holds its text. The markup in the name
  // has to come out escaped, as text of one cell, and not as bold type.
  EXPECT_THAT(memberOf(fileToName, "content.xml"),
      AllOf(HasSubstr("<table:table-cell"), HasSubstr("&lt;b&gt;Peña&lt;/b&gt; &amp; Cía")));

  openExport("PRT|");
  // With "PRT|" the first output is the PDF, which is written next to the given name with no
  // dialog. The second round goes one down, to the printer, whose dialog the timer answers.
  press(Qt::Key_Return);
  openExport("PRT|");
  fileToName = stem + "-impresa.pdf";
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return}) press(key);
  for (const std::string& pdf : {stem + ".pdf", fileToName}) {
    const QByteArray bytes = QByteArray::fromStdString(contentsOf(pdf));
    EXPECT_TRUE(bytes.startsWith("%PDF") && bytes.contains("%%EOF")) << pdf;
    // The line break after "/Page" keeps "/Type /Pages", the node above the pages, out of the
    // count. The 100 rows have to take more than one page.
    EXPECT_GT(bytes.count("/Type /Page\n"), 1) << pdf;
  }
}

// Whatever the output, a file that the disk cannot take whole is told with its reason, leaves the
// window open and leaves nothing behind, and nothing is written to the terminal.
TEST_F(Desktop, AnOutputThatTheDiskCannotTakeWholeIsToldAndLeavesNoFile) {
  const ScratchFolder folder;
  // The timer reads it by reference, and it changes for each output, so that a printout goes into
  // the folder of its own turn.
  std::string stem;
  QTimer dialogUser;
  QObject::connect(&dialogUser, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    auto* printers = dialog->findChild<QComboBox*>("printers");
    printers->setCurrentIndex(printers->count() - 1);
    dialog->findChild<QLineEdit*>("filename")->setText(desktop::qt(stem + "-impresa.pdf"));
    dialog->accept();
  });
  dialogUser.start(10);
  // Names that do not repeat, so that no output packs them into little room.
  QDAT rows;
  // The product wraps around at 32 bits. As the factor is odd, no two of the 1000 numbers are
  // alike.
  for (unsigned person = 1; person <= 1000; ++person)
    rows.push_back({"Persona " + std::to_string(person * 2654435761U)});
  const char* outputs[] = {"Página HTML", "Hoja de cálculo", "Documento de texto",
      "Texto delimitado", "XML", "Impresión en PDF", "Impresora"};
  for (std::size_t output = 0; output < std::size(outputs); ++output) {
    SCOPED_TRACE(outputs[output]);
    // A folder for each output, so that finding it empty speaks of this output alone.
    const std::string into = folder.path() + "/" + std::to_string(output);
    std::filesystem::create_directory(into);
    stem = into + "/lista";
    open([&] {
      KVX55::WINEXPEXCEL({{1, "Nombre", 30, "@s30"}}, rows,
          {"1,", ";", "", "", "", "", "", "HTML|EXCEL|WORD|ASCII|XML|PRT|"}, 0, "Título", 0, 0,
          stem);
    });
    // The first output needs no Down, the second one, and so on. The table has to keep the order
    // of the window, which the assertion after it checks. "PRT|" stands for the last two, so six
    // names give seven outputs.
    for (std::size_t down = 0; down < output; ++down) press(Qt::Key_Down);
    ASSERT_EQ(control("?LOC:FORMATO").value, outputs[output]);
    testing::internal::CaptureStderr();
    {
      // The limit lasts only for this block, and press() returns after the export has ended. Set
      // any longer, it would also apply to whatever the test writes afterwards.
      const FileSizeLimit fullDisk(4096);
      press(Qt::Key_X, Qt::AltModifier);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(hasWindow());
    EXPECT_EQ(control("?Message").value, "No se pudo exportar.\nNo queda espacio para el archivo.");
    press(Qt::Key_Return);
    EXPECT_TRUE(hasWindow() && front().state().id == "KVX55:WinExpExcel");
    // The part of the file written before the limit was met has to be removed, not just the
    // message shown.
    EXPECT_TRUE(std::filesystem::is_empty(into));
    if (hasWindow()) press(Qt::Key_Escape);
  }
}

TEST_F(Desktop, AFileDialogBlocksOnlyItsCallerAndEndsWithIt) {
  // Starts with a value, so that finding it empty at the end proves that the call returned and
  // gave no file.
  std::optional<std::string> chosen = "nothing yet";
  // A thread of its own and not the fixture's, because open() below fills thread_ with a second
  // window that has to work while this one waits in its dialog.
  auto choosing =
      std::make_unique<desktop::WindowThread>([&] { chosen = currentDisplay().chooseFile({}); },
          desktop::WindowThread::Listener{[] {}, [] {}});
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 60000));

  open(TQCO4::BRWHABT);
  press(Qt::Key_Down);
  EXPECT_EQ(highlighted(), "TEC");

  // Destroying the thread has to close the dialog and let chooseFile() return. Only after that may
  // chosen be read here.
  choosing.reset();
  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

/// The locks that this process holds on a file, read without opening the file: closing a descriptor
/// of it would drop them all.
Lines locksOn(const std::string& path) {
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) return {"no file"};
  // The colon in front makes the whole number match: without it, a file with inode 53048 would
  // also match an entry that ends in 10953048.
  const std::string inode = ":" + std::to_string(file.st_ino);
  std::ifstream table("/proc/locks");
  Lines held;
  // Such as "1: POSIX  ADVISORY  READ 2811 fe:00:10953048 128 128".
  for (std::string line; std::getline(table, line);) {
    std::istringstream words(line);
    std::array<std::string, 8> word;
    for (std::string& each : word) words >> each;
    // Of the eight words, the fifth is the process and the sixth the device and inode. The example
    // above gives "POSIX READ 128-128". The device is not compared, only the inode.
    if (word[4] == std::to_string(getpid()) && word[5].ends_with(inode))
      held.push_back(word[1] + " " + word[3] + " " + word[6] + "-" + word[7]);
  }
  // lasting() intersects two of these lists, and set_intersection() needs both in order.
  std::sort(held.begin(), held.end());
  return held;
}

/// A read that runs meanwhile may add a lock of its own, for a moment: the locks held are those
/// seen at every one of a few looks.
Lines lasting(const std::string& path) {
  Lines held = locksOn(path);
  for (int look = 0; look < 4; ++look) {
    QTest::qWait(20);
    const Lines now = locksOn(path);
    Lines both;
    // What one look saw and another did not is dropped: from {a, b} and then {a}, only a remains.
    // A passing lock thus cannot become one that the tests later demand to find.
    std::set_intersection(
        held.begin(), held.end(), now.begin(), now.end(), std::back_inserter(both));
    held = both;
  }
  return held;
}

/// Brings a file dialog or the print dialog to a folder, as a user would; false if it is there.
bool bringTo(QDialog& dialog, const QString& folder) {
  auto* files = qobject_cast<QFileDialog*>(&dialog);
  // True says that the dialog was moved just now and needs time to list the folder. The timer's
  // next turn finds it there, falls through and gets false.
  if (files != nullptr && files->directory() != QDir(folder)) {
    files->setDirectory(folder);
    return true;
  }
  auto* output = dialog.findChild<QLineEdit*>("filename");  // The print dialog's output file.
  // Either this is not a print dialog or its line has already been given the folder and the "t".
  // Without this test each turn of the timer would type anew and the completion would never
  // settle.
  if (output == nullptr || output->text().startsWith(folder + "/t")) return false;
  auto* printers = dialog.findChild<QComboBox*>("printers");
  // The last printer is the one that writes to a file; with another, the line for the file would
  // not count.
  printers->setCurrentIndex(printers->count() - 1);
  output->setText(folder + "/");
  // The letter is typed and not set, because a QLineEdit starts its completion on typing and not
  // on setText().
  QTest::keyClicks(output, "t");  // Its completion lists the folder.
  return true;
}

/// Whether the dialog shows the database and its two files.
bool hasListed(const QDialog& dialog, const QString& folder) {
  const auto models = dialog.findChildren<QFileSystemModel*>();
  // A dialog may have more than one model, its completion's included, and one that has listed the
  // folder is enough. The rows are counted, not named: the database, its -wal and its -shm make
  // three.
  return std::any_of(models.begin(), models.end(), [&](const QFileSystemModel* model) {
    const QModelIndex shown = model->index(folder);
    return shown.isValid() && model->rowCount(shown) >= 3;
  });
}

TEST_F(Desktop, NoDialogOnTheDatabasesFolderTakesItsLocksSoABackupLeavesItSaving) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "A server keeps its own files.";
  const std::string file = database.location();
  const QString folder = QFileInfo(desktop::qt(file)).path();
  // Using the database first makes sure that its connection is open and holds its locks when they
  // are recorded.
  EXPECT_EQ(query("SELECT count(*) FROM HABT"), Lines{"2"});
  // None of the locks held may go.
  const Lines heldOnFile = lasting(file);
  const Lines heldOnShm = lasting(file + "-shm");
  // With nothing recorded, the comparisons below would pass whatever the dialogs did.
  ASSERT_FALSE(heldOnFile.empty() || heldOnShm.empty());
  const auto stillHeld = [&](const std::string& when) {
    // A superset is enough, because a read may add a lock for a moment. What must not happen is
    // that one of those recorded is missing.
    EXPECT_THAT(locksOn(file), testing::IsSupersetOf(heldOnFile)) << when;
    EXPECT_THAT(locksOn(file + "-shm"), testing::IsSupersetOf(heldOnShm)) << when;
  };

  // Each dialog is left once it has listed the folder. The print dialog lists it twice: to complete
  // the name of its output file, and in its own file dialog.
  std::vector<std::string> listed;
  bool browsed = false;
  QTimer dialogUser;
  QObject::connect(&dialogUser, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The order matters: first the dialog is moved, which ends this turn, and only a later turn
    // asks whether the folder has been listed.
    if (dialog == nullptr || bringTo(*dialog, folder) || !hasListed(*dialog, folder)) return;
    QTest::qWait(100);  // Long enough to draw what was listed.
    listed.emplace_back(dialog->metaObject()->className());
    stillHeld(listed.back());
    auto* browse = dialog->findChild<QAbstractButton*>("fileBrowser");
    // exchange() gives the old value and sets the new one, so the browse button is pressed the
    // first time only. When the print dialog is back in front, it is dismissed like the others.
    if (browse != nullptr && !std::exchange(browsed, true)) {
      // The click waits until this slot has returned, because it opens a file dialog with a loop
      // of its own, which the timer has to serve in turn.
      QTimer::singleShot(0, browse, &QAbstractButton::click);
    } else {
      dialog->reject();
    }
  });
  dialogUser.start(10);

  const std::string place = folder.toStdString();
  const std::vector<Procedure> showingTheFolder{
      [] {
        currentDisplay().chooseFile({{"Todos", "*.*"}});
      },
      [&] {
        currentDisplay().chooseFileToSave(place + "/lista", {"Todos", "*"});
      },
      [] { currentDisplay().print("<p>Lista</p>"); },
  };
  for (const Procedure& showsTheFolder : showingTheFolder) {
    bool finished = false;
    // The flag is declared before the thread and so outlives it, which the callback needs. Each
    // procedure has to end by itself once its dialogs are dismissed.
    const desktop::WindowThread shows(showsTheFolder, {[&] { finished = true; }, [] {}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
  }
  // The last three come from the print dialog alone: itself, the file dialog that it opens, and
  // itself again when it is back in front.
  EXPECT_THAT(listed, testing::ElementsAre("QFileDialog", "QFileDialog", "QPrintDialog",
                          "QFileDialog", "QPrintDialog"));

  // The backup finds the program still there, and leaves it the files that it writes into.
  const std::string copy = place + "/copia.db";
  const Outcome backup = shell("sqlite3 " + shellWord(file) + " " + shellWord(".backup " + copy));
  ASSERT_EQ(backup.status, 0) << backup.output;
  stillHeld("after the backup");
  // Written after the copy was made, so the two files must differ: another process reads 30 from
  // the database and 25 from the copy. Reading 25 from both would mean that the program no longer
  // writes to the file at that path.
  execute("UPDATE HABT SET PONDERADOR = 30 WHERE TIPOCOMP = 'DIR'");
  for (const auto& [reader, weight] : {std::pair{file, "30.0\n"}, {copy, "25.0\n"}}) {
    const Outcome read = shell("sqlite3 " + shellWord(reader) + " " +
                               shellWord("SELECT PONDERADOR FROM HABT WHERE TIPOCOMP = 'DIR'"));
    EXPECT_EQ(read.output, weight) << reader;
  }
}

/// The entry of a file dialog's views for a path.
QModelIndex shownEntry(QFileDialog& dialog, const QString& path) {
  // This index belongs to the model of the file system. If the views show it through a proxy, only
  // the mapped index works with them, and only its flags are those that the user meets.
  const QModelIndex listed =
      dialog.findChild<QFileSystemModel*>("qt_filesystem_model")->index(path);
  const auto* shown =
      qobject_cast<QAbstractProxyModel*>(dialog.findChild<QAbstractItemView*>("listView")->model());
  return shown != nullptr ? shown->mapFromSource(listed) : listed;
}

/// What a file dialog lets the user do to an entry: "s" select it, "r" rename it in place, "p" drop
/// another entry into it, "d" have "Borrar" and "Cambiar de nombre" on its menu; "-" for an entry
/// that is greyed.
std::string reachOf(QFileDialog& dialog, const QString& path) {
  const QModelIndex entry = shownEntry(dialog, path);
  const Qt::ItemFlags flags = entry.flags();
  std::string reach = flags & Qt::ItemIsEnabled ? "" : "-";
  if (flags & Qt::ItemIsSelectable) reach += "s";
  if (flags & Qt::ItemIsEditable) reach += "r";
  if (flags & Qt::ItemIsDropEnabled) reach += "p";
  auto* view = dialog.findChild<QAbstractItemView*>(
      dialog.viewMode() == QFileDialog::Detail ? "treeView" : "listView");
  // The folder itself is not a row of the view that shows its contents, so there is no place to
  // open a menu on it and the letters so far are the answer.
  if (entry.parent() != view->rootIndex()) return reach;
  // The menu is asked for at a point of the viewport, so the entry has to be in view before its
  // rectangle is taken.
  view->scrollTo(entry);
  const QPoint at = view->visualRect(entry).center();
  // The menu runs a loop of its own until it is closed.
  const auto offers = std::make_shared<bool>(false);
  const auto readMenu = [offers, dialog = QPointer(&dialog)] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr || dialog == nullptr) return;
    const auto offered = [&](const char* name) {
      const auto* action = dialog->findChild<QAction*>(name);
      // An action counts only if it is in the menu that came up and is enabled. "d" needs both of
      // them.
      return popup->actions().contains(action) && action->isEnabled();
    };
    *offers = offered("qt_delete_action") && offered("qt_rename_action");
    popup->close();
  };
  QTimer::singleShot(0, readMenu);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &menu);
  // If the menu held its own loop, the timer's call has read and closed it by now, and this one
  // finds no popup and changes nothing. If the menu opened without waiting, this call is the one
  // that reads it.
  readMenu();
  return *offers ? reach + "d" : reach;
}

TEST_F(Desktop, NoDialogDeletesRenamesOrPrintsOverTheDatabasesFiles) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "A server keeps its own files.";
  const std::string file = database.location();
  const QString folder = QFileInfo(desktop::qt(file)).path();
  const std::string place = folder.toStdString();
  // An ordinary file for comparison: it has to stay selectable, renamable and deletable, which
  // shows that not all entries of the folder are blocked.
  writeBytes(place + "/otro.txt", "x");
  // Links reach the same files under other names, so a check of the name alone would let them
  // through.
  std::filesystem::create_symlink(file, place + "/enlace.db");
  std::filesystem::create_symlink(file + "-wal", place + "/enlace-wal");
  std::filesystem::create_symlink(file + "-journal", place + "/enlace-journal");
  EXPECT_EQ(query("SELECT count(*) FROM HABT"), Lines{"2"});
  const Lines heldOnFile = lasting(file);
  const Lines heldOnShm = lasting(file + "-shm");
  ASSERT_FALSE(heldOnFile.empty() || heldOnShm.empty());

  // Each file dialog, the print dialog's own included, is looked at on the database's folder, and
  // another file in it is renamed to the journal's name. Each is then given one of the database's
  // files, and once refused, another file. The print dialog is given the database, then links to
  // it, to its -wal and to its journal, which is not there, and last another file.
  const QString printedInto[] = {desktop::qt(file), folder + "/enlace.db", folder + "/enlace-wal",
      folder + "/enlace-journal", folder + "/salida.pdf"};
  std::vector<std::string> reached;
  std::vector<bool> renamed;
  Lines completed;
  std::optional<std::string> chosen;
  std::optional<std::string> saved;
  Lines refusals;
  // Even while the print dialog is free for its next file, odd while an answer is awaited. The
  // first round opens its file dialog. Then 2 becomes 3 and takes entry 3 / 2 - 1 = 0, the refusal
  // makes it 4, and so on to 11, which takes entry 4, the file that may be written.
  std::size_t step = 0;
  QTimer dialogUser;
  QObject::connect(&dialogUser, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
      const auto typeAndAccept = [files](const char* name) {
        // What was typed is kept on the dialog itself, so each new dialog starts with none and the
        // timer can tell how far this one has come.
        files->setProperty("typed", name);
        files->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        const auto* buttons = files->findChild<QDialogButtonBox*>("buttonBox");
        for (QAbstractButton* button : buttons->buttons()) {
          if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            QTimer::singleShot(0, button, &QAbstractButton::click);
        }
      };
      const QString typed = files->property("typed").toString();
      if (typed == "test.db") return typeAndAccept("otra.pdf");
      if (typed == "test.db-shm") {
        files->selectFile(folder + "/otro.txt");
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version runs all the same.
        return static_cast<QDialog*>(files)->accept();
      }
      // The other file was typed and the dialog is still there, so it is dismissed. The test then
      // fails on the chosen name instead of waiting out its minute.
      if (!typed.isEmpty()) return files->reject();
      // The property is set to false, yet it is valid from then on. It says that the renaming has
      // been tried, not how it ended.
      if (files->property("renamed").isValid()) {
        return typeAndAccept(
            files->acceptMode() == QFileDialog::AcceptSave ? "test.db" : "test.db-shm");
      }
      if (bringTo(*files, folder) || !hasListed(*files, folder)) return;
      std::string seen;
      for (const std::string name : {"test.db", "test.db-wal", "test.db-shm", "otro.txt"})
        seen += name + ":" + reachOf(*files, desktop::qt(place + "/" + name)) + " ";
      reached.push_back(seen + "folder:" + reachOf(*files, folder));
      // As the view does once the new name is typed; the refusal is a dialog of its own.
      files->setProperty("renamed", false);
      // The refusal opens a message with a loop of its own. The slot has to return first, so that
      // the timer can find that message and accept it.
      QTimer::singleShot(0, files, [&renamed, files, folder] {
        const QModelIndex other = shownEntry(*files, folder + "/otro.txt");
        renamed.push_back(
            const_cast<QAbstractItemModel*>(other.model())->setData(other, "test.db-journal"));
      });
    } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
      if (step % 2 == 1) {
        // The last press was taken as it was: it was neither refused nor printed.
        if (step > 1)
          refusals.push_back("not refused: " + print->property("typed").toString().toStdString());
        ++step;
        return;
      }
      auto* output = print->findChild<QLineEdit*>("filename");
      auto* printers = print->findChild<QComboBox*>("printers");
      printers->setCurrentIndex(printers->count() - 1);
      ++step;
      if (step == 1) {
        QTimer::singleShot(
            0, print->findChild<QAbstractButton*>("fileBrowser"), &QAbstractButton::click);
        return;
      }
      const QString into = printedInto[step / 2 - 1];
      print->setProperty("typed", into);
      // Typed, once the completion lists the folder: a completion offered would take the first
      // press of the button to close its list.
      output->setText(folder);
      QTest::keyClicks(output, "/");
      EXPECT_TRUE(QTest::qWaitFor([&] { return hasListed(*print, folder); }, 5000));
      // Done once, to show that the completion works at all. Without it, the zeros that follow for
      // the database's files would prove nothing.
      if (completed.empty()) {
        // Any other file is completed, to its whole path.
        QTest::keyClicks(output, "otr");
        completed.push_back(output->completer()->currentCompletion().toStdString());
        output->setText(folder + "/");
      }
      QTest::keyClicks(output, QFileInfo(into).fileName());
      // None of the five names may be offered: the first four lead to the database's files, and
      // the last does not exist yet.
      completed.push_back(std::to_string(output->completer()->completionCount()));
      QAbstractButton* ok = print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      QTimer::singleShot(0, ok, &QAbstractButton::click);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      refusals.push_back(box->text().toStdString());
      // Messages of the file dialogs, the print dialog's own included, have other parents and
      // leave the step as it is. Counting them would skip a file of the print dialog.
      if (qobject_cast<QPrintDialog*>(box->parentWidget()) != nullptr) ++step;
      box->accept();
    }
  });
  dialogUser.start(10);

  const std::vector<Procedure> showingTheFolder{
      [&] {
        chosen = currentDisplay().chooseFile({{"Todos", "*.*"}});
      },
      [&] {
        saved = currentDisplay().chooseFileToSave(place + "/lista", {"Todos", "*"});
      },
      [] { currentDisplay().print("<p>Lista</p>"); },
  };
  for (const Procedure& showsTheFolder : showingTheFolder) {
    bool finished = false;
    const desktop::WindowThread shows(showsTheFolder, {[&] { finished = true; }, [] {}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 60000));
  }
  // Nothing is dropped into the database's folder, where it could take the journal's name.
  const std::string kept = "test.db:- test.db-wal:- test.db-shm:- otro.txt:srd folder:";
  // The same three times: from the dialogs to open and to save, and from the one that the print
  // dialog opens.
  EXPECT_THAT(reached, testing::ElementsAre(kept, kept, kept));
  EXPECT_THAT(renamed, testing::ElementsAre(false, false, false));
  EXPECT_THAT(completed, testing::ElementsAre(place + "/otro.txt", "0", "0", "0", "0", "0"));
  EXPECT_EQ(chosen, place + "/otro.txt");
  EXPECT_EQ(saved, place + "/otra.pdf");
  // The three renames, the three file dialogs' own files and the print dialog's four.
  const std::string refused =
      "No se puede escribir en ese archivo: es de la base de datos que el programa tiene abierta.";
  EXPECT_EQ(refusals, Lines(10, refused));
  EXPECT_TRUE(QFileInfo::exists(folder + "/salida.pdf"));
  // The renames would have put an ordinary file where the database expects its journal, and the
  // link to that name would have let the printout create it.
  EXPECT_FALSE(QFileInfo::exists(folder + "/test.db-journal"));
  EXPECT_THAT(locksOn(file), testing::IsSupersetOf(heldOnFile));
  EXPECT_THAT(locksOn(file + "-shm"), testing::IsSupersetOf(heldOnShm));
  EXPECT_EQ(query("SELECT count(*) FROM HABT"), Lines{"2"});
}

TEST_F(Desktop, ClosingTheProgramAsksBeforeTypedWorkIsLost) {
  host::MainWindow program("ana", true, "prueba");
  program.show();
  // Looks through all top-level windows until one has the name, handling events meanwhile, because
  // the menu opens its windows on threads of their own. It throws if none comes within a minute,
  // so the callers need no check for null.
  const auto shown = [](const QString& name) {
    QWidget* found = nullptr;
    const bool appeared = QTest::qWaitFor(
        [&] {
          for (QWidget* window : QApplication::topLevelWidgets())
            found = window->objectName() == name ? window : found;
          return found != nullptr;
        },
        60000);
    return appeared ? static_cast<desktop::WindowView*>(found)
                    : throw std::logic_error("no such window");
  };
  program.findChild<QAbstractButton*>("TQCO4:BRWHABT")->click();
  program.findChild<QAbstractButton*>("CO4:BRWHAB")->click();
  // A QPointer becomes null when its window is deleted, which lets the end of the test ask whether
  // both windows are really gone.
  const QPointer other = shown("Tqco4:BrwHABT");
  QTest::keyClick(shown("co4:BrwHAB"), Qt::Key_Insert);
  const QPointer form = shown("co4:FrmHAB");
  QTest::keyClicks(form, "X");
  // The letter has to have reached the procedure before the program is closed; otherwise there
  // would be no unsaved work to ask about.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->state().unsaved; }, 60000));

  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    ASSERT_TRUE(program.isVisible() && form && other);
    // Set up before close(), which does not return until its question is answered. After No, the
    // assertion at the head of the next turn finds the program, the form and the other list still
    // there; after Yes, all of them go.
    QTimer::singleShot(0, [&] { program.findChild<QMessageBox*>()->button(answer)->click(); });
    program.close();
    QTest::qWait(20);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return !program.isVisible(); }, 60000));
  EXPECT_FALSE(form || other);
}

}  // namespace
}  // namespace tq::test
