/*
 * Times the attendance generator against a plain loop of prepared inserts, both writing a row to
 * EHCU for each pair of participant and day. The course, its participants and its days are stored
 * once through the tables, while the loop takes the same keys from lists of text. The reset
 * between the runs also counts the rows, so a run that leaves too few or too many stops the
 * measure.
 */
#include "bare_driver.h"
#include "platform/dv55/tables.h"
#include "platform/runtime/text.h"
#include "targets.h"
#include "tqco4/participants.h"

namespace tq::bench {
namespace {

constexpr int kParticipants = 500;
constexpr int kDays = 200;

const Targets attendance("attendance", [](sql::Dialect dialect, const Report& report) {
  const test::ScratchDatabase database(dialect);
  const std::string course = "ALTURAS";
  const std::string programme = "2024030510300000";
  for (Table* table : std::initializer_list<Table*>{&PCR, &HCU, &EHC}) table->clear();
  PCR.CURSO = HCU.CURSO = EHC.CURSO = course;
  PCR.CNSPCR = HCU.CNSPCR = EHC.CNSPCR = programme;
  PCR.add();

  std::vector<std::string> documents;
  for (int number = 0; number < kParticipants; ++number) {
    // The numbers lie 7919 apart, from 1000000000 to 1003951581, which still fits an int.
    EHC.DOCTO_IDENT = documents.emplace_back(std::to_string(1'000'000'000 + 7919 * number));
    EHC.add();
  }
  std::vector<std::pair<std::string, std::string>> days;
  for (int number = 0; number < kDays; ++number) {
    // The day numbers leave gaps: 00001, 00006, and so on up to 00996.
    HCU.CNSHCU = zeroFilled(1 + 5 * number, 5);
    HCU.FECHAINI = *dayNumber({2024, 3, 5}) + number;
    HCU.add();
    days.emplace_back(HCU.CNSHCU.text(), sqlDate(HCU.FECHAINI));
  }

  const auto bare = BareDriver::connect(database.location());
  // No columns are named, so the parameters must follow the order of the columns in the table.
  const int insert = bare->prepare("INSERT INTO EHCU VALUES ($1, $2, $3, $4, $5, $6)");
  const auto rowByRow = [&] {
    bare->runText("BEGIN");
    for (const auto& [number, day] : days) {
      for (const std::string& document : documents) {
        bare->run(insert,
            {course.c_str(), programme.c_str(), document.c_str(), number.c_str(), day.c_str(), ""});
      }
    }
    bare->runText("COMMIT");
  };
  const auto empty = [&] {
    // A generator that gave up would be quick indeed.
    const std::int64_t rows = wholeNumber(test::query("SELECT count(*) FROM EHCU").front());
    if (rows != kParticipants * kDays) throw std::runtime_error("attendance rows are missing");
    test::execute(dialect == sql::Dialect::Postgres ? "TRUNCATE EHCU" : "DELETE FROM EHCU");
  };
  // The reset comes before the first timed run as well and insists on a full table, so the table
  // is filled once beforehand.
  rowByRow();
  report("attendance of 100k rows / bare inserts",
      ratio([] { O_CREAEHCU(1, 1); }, rowByRow, 3, empty),
      dialect == sql::Dialect::Postgres ? 0.25 : 2);
});

}  // namespace
}  // namespace tq::bench
