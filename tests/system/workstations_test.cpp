// Several processes on one database.

#include <future>

#include "platform/dv55/dv55.h"
#include "platform/kvx55/security.h"
#include "platform/runtime/text.h"
#include "support/files.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "system/programme.h"

namespace tq::test {
namespace {

class Workstations : public WindowTest {
 protected:
  Workstations() { execute(kProgramme); }

  /// Starts another process; the result is whatever it had to complain of.
  std::future<std::string> start(const std::string& task) const {
    return std::async(std::launch::async, [=, this] {
      const Outcome outcome =
          shell("timeout 300 " TQCO4_WORKSTATION " " + shellWord(database.location()) + " " + task);
      return outcome.status == 0 ? outcome.output : "failed: " + outcome.output;
    });
  }

  void onTwoAtOnce(const std::string& task) const {
    auto one = start(task);
    auto other = start(task);
    EXPECT_EQ(one.get() + other.get(), "");
  }
};

TEST_F(Workstations, ChangingTheSameRowLoseNoUpdate) {
  onTwoAtOnce("raise-weight-25-times");
  EXPECT_EQ(query("SELECT PONDERADOR FROM HABT"), Lines{"50"});
}

TEST_F(Workstations, RegeneratingTheSameProgrammeDoubleNoRow) {
  execute("UPDATE PCR SET FECHAFINAL = '20241017'");
  onTwoAtOnce("regenerate-10-times");
  EXPECT_EQ(query("SELECT (SELECT count(*) FROM HCU), (SELECT count(*) FROM PCRR), (SELECT "
                  "count(*) FROM EHCU)"),
      Lines{"200|2|400"});
}

TEST_F(Workstations, DeletingAParentUnderAnOpenFormLeavesNoOrphan) {
  ScriptedUser changing;
  changing.open(CO4::BRWITT);
  changing.press("?Change");
  changing.enter("?AUL:NONMAULA", "Grande");
  user.open(CO4::BRWITT);
  user.press("?Insert");
  user.enter("?AUL:AULA", "B");

  EXPECT_EQ(start("delete-institution").get(), "");
  changing.press("?OK");
  EXPECT_THAT(changing.answer(), HasSubstr("Otra estación de trabajo borró"));
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("del que este depende ya no existe"));
  EXPECT_THAT(query("SELECT * FROM AUL"), IsEmpty());
}

TEST_F(Workstations, AnOrdinaryRoleWorksButCannotTouchRightsOrTheAudit) {
  if (dialectUnderTest != sql::Dialect::Postgres) GTEST_SKIP() << "SQLite has no roles";
  execute(contentsOf(TQCO4_SOURCE_DIR "/deploy/grants.sql"));
  execute(
      "DROP ROLE IF EXISTS ana; CREATE ROLE ana LOGIN IN ROLE tqco4_users;"
      "INSERT INTO KVXUSR VALUES ('ana', 'ADM', '01')");
  const std::string asAna = replaced(database.location(), "user=tester", "user=ana");
  openDatabase(asAna);
  ASSERT_TRUE(signIn());

  user.open(TQCO4::BRWCURS);
  user.press("?Change:3");
  user.enter("?CUR:CURSO", "OTRO");
  user.press("?OK");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "OTRO");

  // Not even a user whom the program takes for an administrator gets past the database.
  user.key(key::Alt + key::F12);
  user.answer("?Yes");
  user.press("?Insert:1");
  user.enter("?KVXPRO:GRUPO", "MIO");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("no le da permiso"));

  for (const char* statement : {"UPDATE KVXUSR SET GRUPO = 'X'", "DELETE FROM KVXPRO",
           "DELETE FROM KVXCTL", "DELETE FROM KVXCMP", "UPDATE KVXARC SET ETIQUETA = ''",
           "UPDATE KVXLOG SET USUARIO = 'x'", "DELETE FROM KVXLOG", "TRUNCATE KVXLOG",
           "INSERT INTO KVXLOG (USUARIO) VALUES ('tester')", "DROP TABLE KVXLOG",
           "UPDATE EMP SET RETIRO = 'R'"}) {
    EXPECT_THAT([=] { execute(statement); },
        testing::Throws<sql::Error>(testing::Field(&sql::Error::fault, sql::Fault::Denied)))
        << statement;
  }
  openDatabase(database.location());
  EXPECT_EQ(query("SELECT USUARIO, ARCHIVO, ACCION FROM KVXLOG ORDER BY CNSLOG"),
      (Lines{"ana|CUR|9", "ana|CUR|2"}));
}

}  // namespace
}  // namespace tq::test
