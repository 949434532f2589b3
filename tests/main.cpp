// tqco4-tests [--sqlite | --postgres] [GoogleTest options]
// --postgres needs the server of scripts/with-postgres.

#include <gtest/gtest.h>

#include "support/scratch_database.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1 && std::string_view(argv[1]) == "--postgres") {
    tq::test::dialectUnderTest = tq::sql::Dialect::Postgres;
  }
  // Nothing that a test does may reach the user's own settings and data.
  const tq::test::ScratchFolder home;
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    setenv(variable, home.path().c_str(), 1);
  }
  return RUN_ALL_TESTS();
}
