// How the program looks: colours, style sheet and icons, none of which needs a theme installed.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <string>

#include "platform/runtime/text.h"

class QWidget;

namespace tq::desktop {

namespace colour {
inline const QColor kInk{0x1F, 0x29, 0x37};
inline const QColor kMuted{0x5B, 0x66, 0x77};
inline const QColor kAccent{0x1D, 0x5F, 0xC2};
inline const QColor kAccentPale{0xDC, 0xE8, 0xFA};
inline const QColor kDanger{0xC6, 0x28, 0x28};
inline const QColor kLine{0xD5, 0xDA, 0xE1};
inline const QColor kStripe{0xF7, 0xF9, 0xFB};
inline const QColor kWindow{0xF1, 0xF3, 0xF6};
}  // namespace colour

/// Styles the running QApplication and gives Qt's own dialogs their Spanish texts.
void applyTheme();

/// To be called as a window goes: lets the style sheet forget what it kept for the window's parts.
void releaseStyle(QWidget& window);

/// The icon for a name that a window gives, such as "Aceptar.ICO"; null for an unknown one.
/// `light` draws it for a button in the accent colour.
QIcon iconNamed(const std::string& name, bool light = false);

/// A text of the program as Qt takes it, with the characters that the program counts.
inline QString qt(const std::string& text) { return QString::fromStdString(wellFormed(text)); }

}  // namespace tq::desktop
