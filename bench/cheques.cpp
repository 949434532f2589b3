/*
 * Compares the cheque list over a million rows with the same list over a thousand, opened and
 * searched in two orders. Both databases get data of the same shape, so the ratios show what size
 * costs. Each timed step has a reset that undoes it: quitting for an open, the Home key for a
 * locator.
 */
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "targets.h"
#include "tqco4/reference.h"

namespace tq::bench {
namespace {

using test::ScriptedUser;

constexpr int kPayrollTypes = 4;
constexpr int kPayrollClasses = 2;
constexpr int kChequesPerEmployee = 100;

/// Spread over the same payrolls and numbers, however many they are; the staff grows with them.
/// Every cheque has its employee and its period, so both look-ups read a row.
void addCheques(int count) {
  // A million cheques have 10,000 employees and a thousand have 10. Below 100 cheques there would
  // be no staff, and the remainder further down would divide by zero.
  const int staff = count / kChequesPerEmployee;
  std::vector<Record> employees;
  for (int number = 0; number < staff; ++number) {
    EMP.EMPLEADO = zeroFilled(number, 6);
    EMP.APELLIDO = "Álvarez Restrepo";
    EMP.NOMBRE = "María Camila";
    employees.push_back(EMP.record());
  }
  EMP.add(employees);

  std::vector<Record> periods;
  for (int type = 1; type <= kPayrollTypes; ++type) {
    for (int payrollClass = 1; payrollClass <= kPayrollClasses; ++payrollClass) {
      for (int month = 1; month <= 12; ++month) {
        // 4 types, 2 classes and 12 months make 96 periods, with the month changing fastest.
        periods.push_back({zeroFilled(type, 2), zeroFilled(payrollClass, 2), "2024",
            zeroFilled(month, 2), "1", std::int64_t{*dayNumber({2024, month, 15})}});
      }
    }
  }
  CPR.add(periods);

  std::vector<Record> cheques;
  for (int number = 0; number < count; ++number) {
    // The cheques go round the periods: number 97 takes periods[1], which is type 01, class 01,
    // month 02.
    CPR.restore(periods[number % periods.size()]);
    // The cheque numbers cover the same range at either size. With 1,000 cheques the step is
    // 1,000, so number 500 gets 00500000, as number 500,000 does among a million. More than a
    // million would make the step zero.
    cheques.push_back(
        {std::int64_t{number}, CPR.TIPO_NOM.value(), CPR.CLASE_NOM.value(), CPR.ANO.value(),
            CPR.MES.value(), CPR.PERIODO.value(), zeroFilled(number % staff, 6), 1'500'000.0, "07",
            "12", "4410-027365-18", zeroFilled(number * (1'000'000 / count), 8), "1100"});
  }
  CHQ.add(cheques);
}

const Targets cheques("cheques", [](sql::Dialect dialect, const Report& report) {
  LargeAndSmall sites(
      dialect, [] { addCheques(1'000'000); }, [] { addCheques(1'000); });
  const auto open = [](ScriptedUser& user) { user.open(CO4::SLCCHQ); };
  const auto home = [](ScriptedUser& user) {
    user.focus("?BROWSE:1");
    user.key(key::Home);
  };
  // Both values exist at either size, since types run from 01 to 04 and classes from 01 to 02.
  const auto byPayroll = [](ScriptedUser& user) {
    user.enter("?CHQ:TIPO_NOM", "03");
    user.enter("?CHQ:CLASE_NOM", "02");
  };
  const auto openByNumber = [&](ScriptedUser& user) {
    open(user);
    user.choose("?CURRENTTAB", "Nro de cheque");
  };
  const auto byNumber = [](ScriptedUser& user) { user.enter("?CHQ:N_CHEQUE", "00500000"); };

  report("1M / 1k cheques by payroll: open", sites.ratio(open, &ScriptedUser::quit), 1.5);
  report("1M / 1k cheques by number: open", sites.ratio(openByNumber, &ScriptedUser::quit), 1.5);

  // The last timed open was on the small database, after both users had quit, so only one list is
  // open now. Quitting and opening again puts both users in the same place.
  sites.onBoth(&ScriptedUser::quit);
  sites.onBoth(open);
  report("1M / 1k cheques by payroll: locator", sites.ratio(byPayroll, home), 1.5);

  sites.onBoth(&ScriptedUser::quit);
  sites.onBoth(openByNumber);
  report("1M / 1k cheques by number: locator", sites.ratio(byNumber, home), 1.5);
});

}  // namespace
}  // namespace tq::bench
