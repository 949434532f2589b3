#pragma once

#include <QWidget>

#include <list>

#include "desktop/window_thread.h"
#include "host/menu.h"

namespace tq::host {

/// The program's own window: who is signed in to which database, and the menu.
class MainWindow final : public QWidget {
 public:
  MainWindow(const std::string& user, bool userIsKnown, const std::string& database);

  void open(const MenuEntry& entry);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildSection(const MenuSection& section);
  bool mayLoseWork();

  QLabel* notice_;
  std::list<std::unique_ptr<desktop::WindowThread>> threads_;
  bool closing_ = false;
};

}  // namespace tq::host
