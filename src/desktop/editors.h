// The widgets for the controls that hold no others.
#pragma once

#include <QLabel>

#include "desktop/list_view.h"

namespace tq::desktop {

/// A widget, and how it follows its control's state.
struct Editor {
  QWidget* widget;
  std::function<void(const ControlState&)> update;
};

Editor makeEditor(const ControlState& control, const Send& send);

/// A label for plain text in one of the theme's roles.
QLabel* makeLabel(const char* role, const QString& text = {});

/// A one-line label that shortens its text with "…" when it lacks room.
class ElidingLabel final : public QLabel {
 public:
  /// It asks for the room of `characters` even while its text is shorter.
  ElidingLabel(const char* role, int characters);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int characters_;
};

/// Sets a property that the style sheet selects on.
void restyle(QWidget& widget, const char* property, const QVariant& value);

}  // namespace tq::desktop
