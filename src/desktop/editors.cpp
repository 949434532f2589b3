#include "desktop/editors.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>
#include <QValidator>

#include <limits>

#include "desktop/theme.h"
#include "platform/runtime/date.h"
#include "platform/runtime/text.h"

namespace tq::desktop {
namespace {

using Type = Input::Type;

/// Entries and displays longer than this take whatever room their row has.
constexpr int kLongText = 24;

int widthOf(const ControlState& control) { return static_cast<int>(control.width); }

void sizeEntry(QLineEdit& edit, const ControlState& control) {
  const int digit = edit.fontMetrics().horizontalAdvance('0');
  const int steppers = control.kind == Kind::Spin ? 48 : 0;
  if (widthOf(control) > kLongText) {
    edit.setMinimumWidth(std::min(widthOf(control), 36) * digit);
    edit.setMaximumWidth(widthOf(control) * digit * 5 / 4);
  } else {
    // Short codes are mostly capitals, which are wider than digits.
    edit.setFixedWidth(
        std::max(widthOf(control) * digit, std::min(widthOf(control) + 2, 7) * digit) + 20 +
        steppers);
  }
}

/// Keeps an entry on one line and within its width, counted as the window counts them: a line break
/// or a tab that was pasted takes the room of one blank, an accent pasted apart joins its letter,
/// and what does not fit is what has just been typed or pasted, never the text's end. A length
/// limit of Qt's own would count the breaks and the accents.
class OneLineWithin final : public QValidator {
 public:
  using QValidator::QValidator;

  void setWidth(qsizetype width) { width_ = width; }

  State validate(QString& input, int& caret) const override {
    const auto onOneLine = [](const QString& text) {
      return oneLine(composed(text.toStdString()));
    };
    std::u32string letters = QString::fromStdString(onOneLine(input)).toStdU32String();
    const auto size = [&] { return static_cast<qsizetype>(letters.size()); };
    if (size() <= width_ && letters == input.toStdU32String()) return Acceptable;

    // A letter typed at the caret shows where the caret lands on the one line.
    const std::u32string before =
        QString::fromStdString(onOneLine(input.left(caret) + 'x')).toStdU32String();
    qsizetype at = std::min(static_cast<qsizetype>(before.size()) - 1, size());
    if (const qsizetype excess = size() - width_; excess > 0) {
      const qsizetype from = std::max<qsizetype>(0, at - excess);
      letters.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(at - from));
      letters.resize(static_cast<std::size_t>(std::min(size(), width_)));
      at = from;
    }
    input = QString::fromStdU32String(letters);
    caret = static_cast<int>(QString::fromStdU32String(letters.substr(0, at)).size());
    return Acceptable;
  }

 private:
  qsizetype width_ = 0;
};

Editor lineEditor(const ControlState& control, const Send& send) {
  auto* edit = new QLineEdit;
  auto* fitting = new OneLineWithin(edit);
  edit->setValidator(fitting);
  sizeEntry(*edit, control);
  if (control.align == Align::Right) edit->setAlignment(Qt::AlignRight);
  QObject::connect(edit, &QLineEdit::textEdited, [send, name = control.name](const QString& text) {
    send({Type::Edit, name, text.toStdString()});
  });
  if (control.kind == Kind::Spin) {
    for (const int code : {key::Up, key::Down}) {
      QAction* step =
          edit->addAction(iconNamed(code == key::Up ? "up" : "down"), QLineEdit::TrailingPosition);
      QObject::connect(step, &QAction::triggered, [send, code, name = control.name] {
        send({Type::Focus, name});
        send({.type = Type::Key, .code = code});
      });
    }
  }
  return {edit, [edit, fitting](const ControlState& state) {
            const QString text = qt(state.value);
            // A number, date or time is kept whole, blanks and all, for the window to take or
            // refuse with its message: cut to a room it would become another value.
            fitting->setWidth(state.typedOver
                                  ? std::numeric_limits<qsizetype>::max()
                                  : std::max<qsizetype>(widthOf(state), text.toUcs4().size()));
            if (edit->text() != text) {
              const int caret = edit->hasFocus() ? edit->cursorPosition() : 0;
              edit->setText(text);
              edit->setCursorPosition(caret);
            }
            if (edit->isReadOnly() != state.readOnly) edit->setReadOnly(state.readOnly);
            restyle(*edit, "required", state.required);
          }};
}

/// A text box keeps its lines and tabs, but, as an entry does, no other control character: a NUL
/// that came with pasted text would end the text where it is stored.
void dropControls(QPlainTextEdit& edit) {
  const auto isControl = [](QChar each) {
    const char16_t code = each.unicode();
    return (code < 0x20 && code != u'\t' && code != u'\n') || (code >= 0x7F && code < 0xA0);
  };
  // The plain text has one character for each position of the document, a line's end included.
  const QString text = edit.toPlainText();
  if (std::none_of(text.begin(), text.end(), isControl)) return;
  const QSignalBlocker notTheUser(edit);
  QTextCursor cursor(edit.document());
  cursor.joinPreviousEditBlock();
  for (auto at = static_cast<int>(text.size()); at-- > 0;) {
    if (!isControl(text[at])) continue;
    cursor.setPosition(at);
    cursor.deleteChar();
  }
  cursor.endEditBlock();
}

/// As in an entry, an accent counts with its letter, and what has just been typed or pasted is what
/// does not fit, never the text's end.
void dropExcess(QPlainTextEdit& edit, int width) {
  const auto fits = [&] {
    return length(composed(edit.toPlainText().toStdString())) <= static_cast<std::size_t>(width);
  };
  if (fits()) return;
  const QSignalBlocker notTheUser(edit);
  QTextCursor caret = edit.textCursor();
  caret.joinPreviousEditBlock();
  // An accent apart is one more character to Qt, but none to the width.
  while (!fits() && caret.position() > 0) caret.deletePreviousChar();
  caret.endEditBlock();
}

Editor textEditor(const ControlState& control, const Send& send) {
  class TextBox final : public QPlainTextEdit {
    QSize sizeHint() const override { return {420, 110}; }
  };
  auto* edit = new TextBox;
  QObject::connect(edit, &QPlainTextEdit::textChanged,
      [edit, send, name = control.name, width = widthOf(control)] {
        dropControls(*edit);
        dropExcess(*edit, width);
        send({Type::Edit, name, edit->toPlainText().toStdString()});
      });
  return {edit, [edit](const ControlState& state) {
            if (edit->toPlainText() != qt(state.value)) {
              const QSignalBlocker notTheUser(edit);
              const int caret = edit->textCursor().position();
              edit->setPlainText(qt(state.value));
              QTextCursor cursor = edit->textCursor();
              cursor.setPosition(std::min(caret, edit->document()->characterCount() - 1));
              edit->setTextCursor(cursor);
            }
            edit->setReadOnly(state.readOnly);
            restyle(*edit, "required", state.required);
          }};
}

Editor dropListEditor(const ControlState& control, const Send& send) {
  class DropList final : public QComboBox {
    // Scrolling over a form must not change its values.
    void wheelEvent(QWheelEvent* /*event*/) override {}
  };
  auto* box = new DropList;
  for (const std::string& choice : control.choices) box->addItem(qt(choice));
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  box->setMinimumWidth(130);
  box->setMaxVisibleItems(20);
  box->setFocusPolicy(Qt::TabFocus);
  QObject::connect(box, &QComboBox::activated, [send, name = control.name](int entry) {
    send({Type::Choose, name, {}, entry});
  });
  return {box, [box, offered = control.choices](const ControlState& state) mutable {
            if (offered != state.choices) {
              offered = state.choices;
              box->clear();
              for (const std::string& choice : offered) box->addItem(qt(choice));
            }
            box->setPlaceholderText(qt(state.value));
            box->setCurrentIndex(state.chosen);
          }};
}

Editor checkBoxEditor(const ControlState& control, const Send& send) {
  auto* box = new QCheckBox(qt(control.text));
  box->setFocusPolicy(Qt::TabFocus);
  QObject::connect(box, &QCheckBox::clicked, [send, name = control.name] {
    send({Type::Press, name});
  });
  return {box, [box](const ControlState& state) { box->setChecked(state.value == "1"); }};
}

Editor buttonEditor(const ControlState& control, const Send& send) {
  auto* button = new QPushButton;
  button->setIcon(iconNamed(control.icon, control.isDefault));
  button->setFocusPolicy(Qt::TabFocus);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  button->setProperty("primary", control.isDefault);
  button->setProperty(
      "compact", control.text.size() <= 3 && control.text.find('&') == std::string::npos);
  QObject::connect(button, &QPushButton::clicked, [send, name = control.name] {
    send({Type::Press, name});
  });
  return {button, [button](const ControlState& state) {
            const bool both = !button->icon().isNull() && !state.text.empty();
            button->setText((both ? " " : "") + qt(state.text));
          }};
}

Editor calendarEditor(const ControlState& control, const Send& send) {
  constexpr const char* kFormat = "yyyyMMdd";
  auto* calendar = new QCalendarWidget;
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setFirstDayOfWeek(Qt::Monday);
  calendar->setMinimumSize(340, 240);
  calendar->setDateRange(QDate(kFirstDate.year, kFirstDate.month, kFirstDate.day),
      QDate(kLastDate.year, kLastDate.month, kLastDate.day));
  calendar->findChild<QToolButton*>("qt_calendar_prevmonth")->setText("‹");
  calendar->findChild<QToolButton*>("qt_calendar_nextmonth")->setText("›");
  for (auto* button : calendar->findChildren<QToolButton*>())
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QObject::connect(calendar, &QCalendarWidget::selectionChanged, [=, name = control.name] {
    send({Type::Edit, name, calendar->selectedDate().toString(kFormat).toStdString()});
  });
  // The day that is marked on the page in view is the one that OK takes.
  QObject::connect(calendar, &QCalendarWidget::currentPageChanged, [calendar](int year, int month) {
    const QDate marked = calendar->selectedDate();
    calendar->setSelectedDate(
        marked.addMonths(12 * (year - marked.year()) + month - marked.month()));
  });
  QObject::connect(calendar, &QCalendarWidget::activated, [send] { send({Type::Press, "?OK"}); });
  return {calendar, [calendar](const ControlState& state) {
            const QSignalBlocker notTheUser(calendar);
            calendar->setSelectedDate(QDate::fromString(qt(state.value), kFormat));
          }};
}

Editor displayEditor(const ControlState& control) {
  // Surnames are shown in 25 characters, and the given names should follow them without a gap.
  const bool isLong = widthOf(control) > 25;
  auto* label = new ElidingLabel("value", isLong ? kLongText : 0);
  label->setSizePolicy(isLong ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
  return {label, [label](const ControlState& state) {
            const QString text = qt(state.value).simplified();
            label->setText(text.isEmpty() && !state.prompt.empty() ? "—" : text);
          }};
}

Editor paragraphEditor(const ControlState& control) {
  auto* widget = new QWidget;
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 4, 0, 4);
  layout->setSpacing(14);
  if (!control.icon.empty()) {
    auto* icon = new QLabel;
    icon->setPixmap(iconNamed(control.icon).pixmap(32));
    layout->addWidget(icon, 0, Qt::AlignTop);
  }
  QLabel* text = makeLabel("text");
  text->setWordWrap(true);
  text->setMinimumWidth(
      std::clamp(text->fontMetrics().size(0, qt(control.value)).width() + 8, 240, 480));
  layout->addWidget(text, 1);
  return {widget, [text](const ControlState& state) { text->setText(qt(state.value)); }};
}

}  // namespace

Editor makeEditor(const ControlState& control, const Send& send) {
  switch (control.kind) {
    case Kind::Entry:
    case Kind::Spin:
      return lineEditor(control, send);
    case Kind::TextBox:
      return textEditor(control, send);
    case Kind::DropList:
      return dropListEditor(control, send);
    case Kind::CheckBox:
      return checkBoxEditor(control, send);
    case Kind::Button:
      return buttonEditor(control, send);
    case Kind::Calendar:
      return calendarEditor(control, send);
    case Kind::Display:
      return displayEditor(control);
    case Kind::Paragraph:
      return paragraphEditor(control);
    default:
      QLabel* label = makeLabel("note");
      return {label, [label](const ControlState& state) { label->setText(qt(state.text)); }};
  }
}

QLabel* makeLabel(const char* role, const QString& text) {
  auto* label = new QLabel(text);
  label->setTextFormat(Qt::PlainText);
  label->setProperty("role", role);
  return label;
}

ElidingLabel::ElidingLabel(const char* role, int characters) : characters_(characters) {
  setTextFormat(Qt::PlainText);
  setProperty("role", role);
}

QSize ElidingLabel::sizeHint() const {
  const int usual = fontMetrics().averageCharWidth() * characters_;
  return {std::clamp(fontMetrics().horizontalAdvance(text()) + 6, usual, 520),
      fontMetrics().height() + 6};
}

QSize ElidingLabel::minimumSizeHint() const {
  return sizeHint().boundedTo({characters_ > 0 ? 60 : 170, 100});
}

void ElidingLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  // Where there is height for two lines, what does not fit on one goes on to the next.
  if (metrics.horizontalAdvance(text()) > width() && height() >= 2 * metrics.lineSpacing()) {
    const QRect needed = metrics.boundingRect(rect(), Qt::TextWordWrap, text());
    if (needed.height() <= height()) {
      painter.drawText(rect(), Qt::AlignVCenter | Qt::TextWordWrap, text());
      return;
    }
  }
  painter.drawText(rect(), Qt::AlignVCenter, metrics.elidedText(text(), Qt::ElideRight, width()));
}

void restyle(QWidget& widget, const char* property, const QVariant& value) {
  if (widget.property(property) == value) return;
  widget.setProperty(property, value);
  widget.style()->unpolish(&widget);
  widget.style()->polish(&widget);
}

}  // namespace tq::desktop
