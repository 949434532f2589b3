// What a test file includes.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dv55/tables.h"
#include "support/faults.h"
#include "support/scratch_database.h"
#include "support/scripted_user.h"
#include "tqco4/tqco4.h"

namespace tq::test {

using testing::HasSubstr;
using testing::IsEmpty;

/// A new database with its administrator signed in. The clock stands at 5 March 2024, 10:30.
class DatabaseTest : public testing::Test {
 protected:
  explicit DatabaseTest(ScratchDatabase::Content content = ScratchDatabase::Content::Schema);
  ~DatabaseTest() override;

  ScratchDatabase database;
};

class WindowTest : public DatabaseTest {
 protected:
  using DatabaseTest::DatabaseTest;

  /// Sets what the user may do in a window: any of "A" add, "M" modify, "B" delete and "V" view
  /// only; "" lets the user in with a rights sum of 0, and "-" keeps the user out.
  static void setRights(const std::string& procedure, const std::string& letters);
  /// `effect` is SCCNOEJEC and SCCVER: "1O" hides, "1D" disables, "2D" disables when changing.
  static void restrictControl(
      const std::string& procedure, const std::string& control, const std::string& effect);
  /// Sets flags of a field for every group, such as "SFCSR = 1".
  static void restrictField(
      const std::string& table, const std::string& field, const std::string& flags);
  static void setVariable(const std::string& name, const std::string& value);

  /// "table|action" for each entry of the audit log.
  static Lines auditTrail();
  static std::vector<std::string> auditImages();

  /// The controls of the front window that are under rights, in order, as Alt+F12 offers them.
  Lines controlsUnderRights();
  /// The same for field rights; empty for a window without any.
  Lines fieldsUnderRights();

  ScriptedUser user;

 private:
  Lines offeredInSecurityWindow(const std::string& insertButton, const std::string& dropList);
};

}  // namespace tq::test
