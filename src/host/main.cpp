#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <optional>

#include "desktop/file_dialogs.h"
#include "desktop/theme.h"
#include "host/main_window.h"
#include "host/sample_data.h"
#include "platform/classes/settings.h"
#include "platform/dv55/dv55.h"
#include "platform/dv55/globals.h"
#include "platform/kvx55/security.h"
#include "platform/runtime/file.h"
#include "platform/sql/connection.h"
#include "tqco4/tqco4.h"

namespace {

using namespace tq;

constexpr const char* kUsage = R"(Uso: tqco4 [--database ARCHIVO|URL] [--demo] [--open NOMBRE]
     tqco4 --init [--database ARCHIVO|URL] [--demo]

  --database  Un archivo SQLite o una URL postgresql://. Debe existir, salvo con --init.
              Sin esta opción se usa un archivo en la carpeta de datos del usuario.
  --demo      Usa una base de datos aparte, con datos de ejemplo.
  --open      Abre directamente una entrada del menú, como TQCO4:BRWPCR.
  --init      Crea el esquema y termina. No necesita pantalla.
  --help      Muestra esta ayuda y las entradas del menú.
  --version   Muestra la versión.
)";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::optional<std::string> database;
  const host::MenuEntry* entry = nullptr;
  bool demo = false;
  bool init = false;
  bool help = false;
  bool version = false;
};

Options parse(const std::vector<std::string>& arguments) {
  Options options;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    const std::string& option = *argument;
    const auto value = [&]() -> const std::string& {
      if (++argument == arguments.end() || argument->empty())
        throw UsageError("Falta el valor de " + option + ".");
      return *argument;
    };
    if (option == "--database") {
      options.database = value();
    } else if (option == "--open") {
      options.entry = host::findMenuEntry(value());
      if (options.entry == nullptr)
        throw UsageError("El menú no tiene la entrada que pide --open.");
    } else if (option == "--demo") {
      options.demo = true;
    } else if (option == "--init") {
      options.init = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else {
      // It may be a misplaced URL, password and all: only an option's name is repeated.
      throw UsageError(option.starts_with("--")
                           ? "Opción desconocida: " + option.substr(0, option.find('='))
                           : "Sobra un argumento.");
    }
  }
  if (options.demo && options.database && !options.init) {
    throw UsageError(
        "--demo usa su propia base de datos; con --database solo vale junto a --init.");
  }
  return options;
}

void printHelp() {
  std::cout << kUsage;
  for (const host::MenuSection& section : host::menu()) {
    std::cout << '\n' << section.title << '\n';
    for (const host::MenuEntry& entry : section.entries) {
      std::cout << "  " << std::left << std::setw(18) << entry.name << entry.title << '\n';
    }
  }
}

std::string locationOf(const Options& options) {
  if (options.database) return *options.database;
  const std::string folder = userFolder("XDG_DATA_HOME", ".local/share");
  std::filesystem::create_directories(folder);
  return folder + (options.demo ? "/demo.db" : "/tqco4.db");
}

/// Qt aborts the program when it finds no screen; this ends it in good order first, in the
/// program's own words rather than Qt's.
void explainMissingScreen(
    QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
  if (type != QtFatalMsg) return;
  std::cerr
      << "tqco4: No se puede abrir la pantalla. Hace falta un escritorio gráfico (DISPLAY).\n";
  std::_Exit(1);
}

/// Qt's own words are left out while a refusal is shown: the terminal already has the refusal, and
/// a display that Qt cannot open after all ends the program.
void stopQuietly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*text*/) {
  if (type == QtFatalMsg) std::_Exit(1);
}

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

/// Started from a desktop menu, a program that refuses to start has no terminal that anyone reads:
/// where there is a display, the refusal is shown on it too.
void showRefusal(const std::string& text, char* programName) {
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
  int argumentCount = 1;
  qInstallMessageHandler(stopQuietly);
  const QApplication application(argumentCount, &programName);
  // A screen that nobody sees, such as Qt's offscreen one, would wait for ever.
  const QString platform = QGuiApplication::platformName();
  if (platform != "xcb" && !platform.startsWith("wayland")) return;
  desktop::applyTheme();
  QMessageBox refusal(
      QMessageBox::NoIcon, "TQCO4 · Capacitación", desktop::qt(text), QMessageBox::Ok);
  refusal.setIconPixmap(desktop::iconNamed("stop").pixmap(32));
  // A person may copy it for the administrator.
  refusal.setTextInteractionFlags(Qt::TextSelectableByMouse);
  refusal.exec();
}

int showWindows(const Options& options, const std::string& location, char* programName) {
  if (options.database) {
    openDatabase(location);
  } else {
    host::initDatabase(location, options.demo);
  }
  const bool userIsKnown = signIn();

  int argumentCount = 1;
  qInstallMessageHandler(explainMissingScreen);
  const QApplication application(argumentCount, &programName);
  qInstallMessageHandler(nullptr);
  desktop::applyTheme();
  desktop::listFilesByName();
  TQCO4::INIT(nullptr, nullptr);
  {
    host::MainWindow window(KVX::USUARIO, userIsKnown, sql::describe(location));
    window.show();
    if (options.entry != nullptr) window.open(*options.entry);
    QApplication::exec();
  }
  TQCO4::KILL();
  return 0;
}

/// What stopped the program, as the terminal shows it after "tqco4: ". Called while an exception is
/// being handled.
std::string reasonForStopping(const std::string& location) {
  try {
    throw;
  } catch (const sql::Error& error) {
    // The driver's own words are English, over several lines at times: the program's say why.
    const bool told = error.fromDriver || error.detail.empty();
    return sql::describe(location) + ": " + error.what() + (told ? "" : " " + error.detail);
  } catch (const std::filesystem::filesystem_error& error) {
    return error.path1().string() + ": " + reasonOf(error);
  } catch (const std::exception& error) {
    return reasonOf(error);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string location;
  try {
    const Options options = parse({argv + 1, argv + argc});
    if (options.help) {
      printHelp();
    } else if (options.version) {
      std::cout << "tqco4 " << KVX::CNFOPCION << '\n';
    } else if (location = locationOf(options); options.init) {
      std::cout << (host::initDatabase(location, options.demo) ? "Esquema creado en "
                                                               : "Ya tenía el esquema: ")
                << sql::describe(location) << '\n';
    } else {
      try {
        return showWindows(options, location, argv[0]);
      } catch (const std::exception&) {
        const std::string refusal = reasonForStopping(location);
        std::cerr << "tqco4: " << refusal << '\n';
        showRefusal(refusal, argv[0]);
        return 1;
      }
    }
    return 0;
  } catch (const UsageError& error) {
    std::cerr << "tqco4: " << error.what() << "\n\n" << kUsage;
    return 2;
  } catch (const std::exception&) {
    std::cerr << "tqco4: " << reasonForStopping(location) << '\n';
  }
  return 1;
}
