#include "desktop/theme.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>

#include <map>

namespace tq::desktop {
namespace {

constexpr const char* kStyleSheet = R"(
  QFrame[card="true"] { background: white; border: 1px solid #D5DAE1; border-radius: 8px; }
  QLabel[role="prompt"], QLabel[role="note"] { color: #5B6677; }
  QLabel[role="value"] { color: #1F2937; font-weight: 600; }
  QLabel[role="section"] { color: #1D5FC2; font-weight: 600; padding: 6px 0 4px 0;
                           border: none; border-bottom: 1px solid #E4E8ED; }
  QLabel[role="title"] { font-size: 17pt; font-weight: 600; }
  QLabel[role="notice"] { color: #C62828; font-weight: 600; }
  QLabel:disabled { color: #A3ABB7; }

  QLineEdit, QPlainTextEdit { background: white; border: 1px solid #C3CAD4; border-radius: 5px;
                              padding: 3px 4px; }
  QLineEdit[required="true"], QPlainTextEdit[required="true"] { border-left: 3px solid #E0A020; }
  QLineEdit:focus, QPlainTextEdit:focus { border-color: #1D5FC2; }
  QLineEdit:read-only, QLineEdit:disabled, QPlainTextEdit:disabled { background: #F1F3F6; }

  QPushButton { background: white; border: 1px solid #C3CAD4; border-radius: 5px; padding: 5px 12px;
                outline: none; }
  QPushButton[compact="true"] { padding: 4px 7px; }
  QPushButton[role="footer"] { padding: 6px 18px; }
  QPushButton:hover { background: #EEF3FB; }
  QPushButton:pressed { background: #DCE8FA; }
  QPushButton:focus { border-color: #1D5FC2; background: #DCE8FA; }
  QPushButton:disabled { color: #A3ABB7; background: #F7F9FB; border-color: #E0E4EA; }
  QPushButton[primary="true"]:enabled { background: #1D5FC2; border-color: #1D5FC2; color: white; }
  QPushButton[primary="true"]:hover, QPushButton[primary="true"]:focus { background: #154A99;
                                                                        border-color: #0B2B5C; }
  QPushButton[role="entry"] { border: 1px solid transparent; text-align: left; padding: 6px 8px; }

  QCheckBox { border: 1px solid transparent; border-radius: 5px; padding: 3px 4px; outline: none; }
  QCheckBox:focus { border-color: #1D5FC2; }

  #qt_calendar_navigationbar { background: white; }
  QCalendarWidget QToolButton { color: #1F2937; font-weight: 600; border: none; padding: 6px 12px; }
  QCalendarWidget QToolButton:hover { background: #DCE8FA; }
  QCalendarWidget QToolButton::menu-indicator { image: none; }
  #qt_calendar_prevmonth, #qt_calendar_nextmonth { color: #1D5FC2; font-size: 20px; padding: 0 14px; }

  QTabBar::tab { color: #5B6677; padding: 6px 10px; border-bottom: 2px solid transparent; }
  QTabBar::tab:hover { color: #1F2937; }
  QTabBar::tab:selected { color: #1D5FC2; border-bottom-color: #1D5FC2; }

  QTableView { border: 1px solid #D5DAE1; background: white; }
  QAbstractScrollArea::corner { background: #F7F9FB; border: none; }
  QScrollBar { background: #F7F9FB; border: none; }
  QScrollBar:vertical { width: 12px; }
  QScrollBar:horizontal { height: 12px; }
  QScrollBar::handle { background: #C3CAD4; border-radius: 4px; margin: 2px; min-width: 8px;
                       min-height: 8px; }
  QScrollBar::handle:vertical { min-height: 24px; }
  QScrollBar::handle:hover { background: #9AA4B2; }
  QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
  QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

using Stroke = std::vector<QPointF>;

/// A line drawing on a grid of 24 by 24.
struct Drawing {
  QColor colour;
  std::vector<Stroke> strokes;
  QRectF circle = {};
};

const std::map<QString, Drawing>& drawings() {
  using namespace colour;
  const QColor green(0x2E, 0x7D, 0x32);
  const QRectF ring(2.5, 2.5, 19, 19);
  const Stroke dot{{12, 16.9}, {12, 17}};
  const Drawing tick{green, {{{4, 13}, {9.5, 18.5}, {20, 6}}}};
  const Drawing leave{kMuted,
      {{{10, 4}, {4, 4}, {4, 20}, {10, 20}}, {{10, 12}, {21, 12}}, {{17, 8}, {21, 12}, {17, 16}}}};
  const Drawing query{kAccent,
      {{{9, 9.5}, {10, 7.6}, {12, 7}, {14, 7.6}, {15, 9.5}, {14.2, 11.2}, {12, 12.5}, {12, 13.5}},
          dot},
      ring};
  const Drawing search{kAccent, {{{15.5, 15.5}, {21, 21}}}, {3, 3, 14, 14}};
  static const std::map<QString, Drawing> kDrawings{
      {"aceptar.ico", tick},
      {"select.ico", tick},
      {"seleccionar.ico", tick},
      {"cancelar.ico", {kMuted, {{{6, 6}, {18, 18}}, {{18, 6}, {6, 18}}}}},
      {"exits.ico", leave},
      {"salir.ico", leave},
      {"ayuda.ico", query},
      {"wahelp.ico", query},
      {"question", query},
      {"a.ico", {green, {{{12, 4}, {12, 20}}, {{4, 12}, {20, 12}}}}},
      {"c.ico", {kAccent, {{{4, 20}, {5, 15}, {16, 4}, {20, 8}, {9, 19}, {4, 20}},
                              {{13.5, 6.5}, {17.5, 10.5}}}}},
      {"b.ico", {kDanger, {{{4, 7}, {20, 7}}, {{9, 7}, {9, 4}, {15, 4}, {15, 7}},
                              {{6, 7}, {7, 21}, {17, 21}, {18, 7}}}}},
      {"export.ico", {kAccent, {{{4, 15}, {4, 20}, {20, 20}, {20, 15}}, {{12, 15}, {12, 3}},
                                   {{8, 7}, {12, 3}, {16, 7}}}}},
      {"qkqbe.ico", search},
      {"qkload.ico", {kAccent, {{{3, 5}, {10, 5}, {12, 8}, {21, 8}, {21, 19}, {3, 19}, {3, 5}}}}},
      {"calendar", {kAccent, {{{4, 5}, {20, 5}, {20, 20}, {4, 20}, {4, 5}}, {{4, 10}, {20, 10}},
                                 {{8, 3}, {8, 6}}, {{16, 3}, {16, 6}}}}},
      {"up", {kMuted, {{{7, 15}, {12, 9}, {17, 15}}}}},
      {"down", {kMuted, {{{7, 9}, {12, 15}, {17, 9}}}}},
      {"information", {kAccent, {{{12, 7}, {12, 7.1}}, {{12, 11}, {12, 17}}}, ring}},
      {"exclamation", {{0xC7, 0x77, 0x00}, {{{12, 3}, {22, 20.5}, {2, 20.5}, {12, 3}},
                                               {{12, 9.5}, {12, 13.5}}, dot}}},
      {"stop", {kDanger, {{{8.5, 8.5}, {15.5, 15.5}}, {{15.5, 8.5}, {8.5, 15.5}}}, ring}},
  };
  return kDrawings;
}

QPixmap draw(const Drawing& drawing, const QColor& ink, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 24.0, size / 24.0);
  painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Stroke& stroke : drawing.strokes) {
    painter.drawPolyline(stroke.data(), static_cast<int>(stroke.size()));
  }
  if (!drawing.circle.isEmpty()) painter.drawEllipse(drawing.circle);
  return pixmap;
}

/// Fusion, with drop lists that are as flat and as tall as the entries beside them.
class Style final : public QProxyStyle {
 public:
  Style() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
      QStyleHintReturn* result) const override {
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
      const QWidget* widget) const override {
    const QSize usual = QProxyStyle::sizeFromContents(type, option, size, widget);
    return type == CT_ComboBox ? QSize(usual.width() + 12, option->fontMetrics.height() + 10)
                               : usual;
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
      QPainter* painter, const QWidget* widget) const override {
    if (control != CC_ComboBox)
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        option->state.testFlag(State_HasFocus) ? colour::kAccent : QColor(0xC3, 0xCA, 0xD4));
    painter->setBrush(option->state.testFlag(State_Enabled) ? Qt::white : colour::kWindow);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    iconNamed("down").paint(
        painter, {option->rect.right() - 20, option->rect.center().y() - 7, 16, 16});
    painter->restore();
  }
};

}  // namespace

void applyTheme() {
  QApplication::setStyle(new Style);
  QPalette palette(Qt::white, colour::kWindow);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, colour::kInk);
    palette.setColor(QPalette::Disabled, role, QColor(0x8A, 0x93, 0xA1));
  }
  palette.setColor(QPalette::Highlight, colour::kAccent);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::PlaceholderText, colour::kMuted);
  QApplication::setPalette(palette);

  QFont font = QApplication::font();
  font.setFamilies({"Inter", font.family()});
  font.setPixelSize(13);
  // Each character is drawn as itself: no ligature joins "==>" into an arrow or "1x2" into a
  // multiplication, in any widget. Scripts that need shaping to be read keep it.
  font.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(font);
  qApp->setStyleSheet(kStyleSheet);

  QLocale::setDefault(QLocale(QLocale::Spanish));
  auto* spanish = new QTranslator(qApp);
  if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(spanish);
  }
}

// The style sheet styles a part of a widget (a viewport of a list or a text box, the entry of a
// spin box or a drop list, the popup of a drop list) by the rules of the widget that holds it, and
// keeps what it looked up for the part, under the part's address, for as long as the program runs:
// only what it kept for a widget that it styles by its own rules goes with the widget. Given a
// blank style sheet of its own as its window goes, a part is one of those.
void releaseStyle(QWidget& window) {
  for (QWidget* part : window.findChildren<QWidget*>()) {
    QWidget* holder = part->parentWidget();
    const auto* area = qobject_cast<const QAbstractScrollArea*>(holder);
    const bool isPart = (area != nullptr && area->viewport() == part) ||
                        qobject_cast<const QComboBox*>(holder) != nullptr ||
                        qobject_cast<const QAbstractSpinBox*>(holder) != nullptr;
    if (!isPart || !part->styleSheet().isEmpty()) continue;
    part->setStyleSheet(" ");
    part->ensurePolished();
  }
}

// Each icon is drawn once for the application, and forgotten with it. Qt keeps what it paints from
// an icon in its pixmap cache under the icon's own pixmaps, so an icon drawn anew for every button,
// cell and drop list would leave copies there that nothing ever asks for again.
QIcon iconNamed(const std::string& name, bool light) {
  const auto found = drawings().find(qt(name).toLower());
  if (found == drawings().end()) return {};
  static std::map<std::pair<QString, bool>, QIcon> drawn;
  if (drawn.empty()) qAddPostRoutine([] { drawn.clear(); });
  const auto [place, isNew] = drawn.try_emplace({found->first, light});
  if (isNew) {
    for (const int size : {16, 32, 64}) {
      place->second.addPixmap(draw(found->second, light ? Qt::white : found->second.colour, size));
      place->second.addPixmap(draw(found->second, QColor(0xB4, 0xBB, 0xC5), size), QIcon::Disabled);
    }
  }
  return place->second;
}

}  // namespace tq::desktop
