/*
 * Checks the table layer against a real database, with separate statements where SQLite and
 * PostgreSQL differ. A table object such as HABT is also its own row buffer: a read fills it, a
 * test changes its fields, and insert or update writes it. Update and remove take the record as it
 * was first read and compare it with the stored row, so the order is read, keep the record,
 * change, write. The buffers are global, so a test clears, reads or restores one before it relies
 * on it; execute() and query() go around them with plain SQL.
 */
#include "platform/classes/view.h"
#include "platform/dv55/globals.h"
#include "platform/tqlq/tqlq.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

using sql::Fault;

class Tables : public DatabaseTest {
 protected:
  /// The row with this unique key, as a form would receive it.
  template <class... Parts>
  static Record read(Table& table, const Parts&... key) {
    EXPECT_TRUE(table.uniqueKey().read(key...));
    return table.record();
  }

  // FREE has rows in CHA and CURR only, so, unlike C with its programme and participant, nothing
  // keeps it from being deleted.
  static void addProgramme() {
    execute(R"(
      INSERT INTO CUR (CURSO) VALUES ('C'), ('FREE');
      INSERT INTO CHA (CURSO, HABILIDAD) VALUES ('C', 'H'), ('FREE', 'H');
      INSERT INTO CURR (CURSO, RECURSO) VALUES ('C', 'R'), ('FREE', 'R');
      INSERT INTO PCR (CURSO, CNSPCR) VALUES ('C', '1');
      INSERT INTO HCU (CURSO, CNSPCR, CNSHCU, FECHAINI) VALUES ('C', '1', '00001', '20240305');
      INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('C', '1', 'D');
      INSERT INTO EHCU (CURSO, CNSPCR, DOCTO_IDENT, CNSHCU) VALUES ('C', '1', 'D', '00001');
      INSERT INTO EHCV (CURSO, CNSPCR, DOCTO_IDENT, ORDINAL, PREGUNTA) VALUES ('C', '1', 'D', 'T', 'P'))");
  }
};

// Matches the kind of fault and not its wording, so one expectation serves both databases, whose
// own messages differ.
auto FailsWith(Fault fault) {
  return testing::Throws<sql::Error>(testing::Field(&sql::Error::fault, fault));
}

TEST(RecordImage, HasTheSizesAndOffsetsOfTheAuditLog) {
  const std::pair<Table*, std::size_t> sizes[] = {{&HABT, 130}, {&HAB, 2552}, {&CUR, 3507},
      {&PCR, 2483}, {&EHA, 1273}, {&EHC, 1255}, {&ESR, 1240}, {&ESRC, 568}, {&CURR, 147},
      {&PGC, 115}, {&HCU, 75}, {&PGH, 66}, {&CHA, 34}, {&PCRR, 170}};
  for (const auto& [table, size] : sizes) EXPECT_EQ(table->image().size(), size) << table->label();

  PCR.clear();
  PCR.CURSO = "AÑO";
  PCR.FECHAFINAL = *dayNumber({2024, 3, 5});
  PCR.HRS_PRSP = 60;
  PCR.HORSDIA = -2;
  PCR.CNSPOHA = "plan";
  const std::string image = PCR.image();
  // Text is held in Windows-1252, where Ñ is the single byte D1, and a zero byte follows it here.
  // The length is given because the string would otherwise end at its first zero.
  EXPECT_EQ(image.substr(0, 4), std::string("A\xD1O\0", 4));
  // The date takes four bytes, the day, the month and then the year with its low byte first:
  // 0x07E8 is 2024. Below, 60 is the double 0x404E000000000000 and -2 the 16-bit 0xFFFE, also low
  // byte first.
  EXPECT_EQ(image.substr(97, 4), "\x05\x03\xE8\x07");
  EXPECT_EQ(image.substr(125, 8), std::string("\0\0\0\0\0\0\x4E\x40", 8));
  EXPECT_EQ(image.substr(193, 2), "\xFE\xFF");
  EXPECT_EQ(image.substr(1261, 4), "plan");

  DTR.clear();
  DTR.PORCOMPANIA = 1;
  EXPECT_EQ(DTR.image().at(62), 1);
}

TEST_F(Tables, StoreBlanksAsEmptyTextAndNullDatesAndReadNullsAsBlank) {
  PGC.clear();
  // The field holds 12 characters, not 12 bytes: the text that is kept has 16. It is cut before
  // the insert, so the record taken below already equals the one read back.
  PGC.PRESUPUESTO = "ñandú-ñandú-ñandú";
  PGC.FECHAINI = *dayNumber({2024, 3, 5});
  PGC.VLR_PRSP = 0.1 + 0.2;
  const Record written = PGC.record();
  PGC.insert();
  EXPECT_EQ(query("SELECT PRESUPUESTO FROM PGC WHERE FECHAINI = '20240305' AND FECHAFINAL IS NULL "
                  "AND APLICAR = ''"),
      Lines{"ñandú-ñandú-"});

  execute("UPDATE PGC SET DESCRIPCION = NULL, APLICAR = NULL, HRS_REAL = NULL");
  EXPECT_EQ(read(PGC, "ñandú-ñandú-"), written);
  PGC.VLR_REAL = 1;
  // The stored row now has NULLs where the record has blanks and a zero. The comparison must treat
  // them as equal, or this update would fail as changed elsewhere.
  EXPECT_NO_THROW(PGC.update(written));
}

// Either database would keep some of these, or refuse them in words of its own.
TEST_F(Tables, StoreOnlyTheDatesThatThePicturesShow) {
  const Day first = *dayNumber(kFirstDate);
  const Day last = *dayNumber(kLastDate);
  PGC.clear();
  PGC.PRESUPUESTO = "P";
  PGC.FECHAINI = first;
  PGC.FECHAFINAL = last;
  PGC.insert();
  const Record asRead = read(PGC, "P");
  EXPECT_EQ(query("SELECT FECHAINI, FECHAFINAL FROM PGC"), Lines{"18000101|99991231"});

  for (const Day day : {first - 1, last + 1}) {
    SCOPED_TRACE(day);
    PGC.FECHAFINAL = day;
    EXPECT_THAT([&] { PGC.update(asRead); }, FailsWith(Fault::DateOutOfRange));
    PGC.PRESUPUESTO = "Q";
    EXPECT_THAT([&] { PGC.insert(); }, FailsWith(Fault::DateOutOfRange));
    EXPECT_THAT([&] { PGC.add({PGC.record()}); }, FailsWith(Fault::DateOutOfRange));
    PGC.restore(asRead);
  }
  EXPECT_EQ(
      query("SELECT PRESUPUESTO, FECHAINI, FECHAFINAL FROM PGC"), Lines{"P|18000101|99991231"});
  EXPECT_EQ(sql::Error(Fault::DateOutOfRange).what(),
      std::string("Una fecha debe estar entre el 01.01.1800 y el 31.12.9999."));
}

TEST_F(Tables, RefuseDuplicatesOrphansAndStaleWrites) {
  execute("INSERT INTO HABT VALUES ('A', 'uno', 1), ('B', 'dos', 2)");
  const Record asRead = read(HABT, "A");
  EXPECT_THAT([] { HABT.insert(); }, FailsWith(Fault::DuplicateKey));
  HABT.TIPOCOMP = "B";
  EXPECT_THAT([&] { HABT.update(asRead); }, FailsWith(Fault::DuplicateKey));

  // Only PONDERADOR changes here, and the update below alters only DESCRIPCION, yet it is refused:
  // one changed field makes the whole record stale.
  execute("UPDATE HABT SET PONDERADOR = 9 WHERE TIPOCOMP = 'A'");
  HABT.restore(asRead);
  HABT.DESCRIPCION = "mío";
  EXPECT_THAT([&] { HABT.update(asRead); }, FailsWith(Fault::ChangedElsewhere));
  EXPECT_THAT([&] { HABT.remove(asRead); }, FailsWith(Fault::ChangedElsewhere));
  EXPECT_EQ(query("SELECT * FROM HABT ORDER BY 1"), (Lines{"A|uno|9", "B|dos|2"}));

  execute("DELETE FROM HABT");
  EXPECT_THAT([&] { HABT.update(asRead); }, FailsWith(Fault::RemovedElsewhere));

  // The insert looks for the parent itself, so that it can say which; the database would too.
  AUL.clear();
  AUL.INSTITUCION = "NADIE";
  EXPECT_THAT([] { AUL.insert(); },
      testing::ThrowsMessage<sql::Error>(HasSubstr("ya no existe: instituciones «NADIE»")));
  EXPECT_THAT([] { AUL.add(); }, FailsWith(Fault::MissingParent));
}

TEST_F(Tables, ADeleteTakesOwnedRowsAlongOrSaysWhatUsesTheRow) {
  addProgramme();
  EXPECT_THAT([] { CUR.remove(read(CUR, "C")); },
      testing::ThrowsMessage<sql::Error>(
          HasSubstr("programaciones de cursos, participantes en cursos")));
  // The rows of FREE in CHA and CURR go with it. What remains is one C in each of the three
  // tables, hence Lines(3, "C"), a list of three copies.
  CUR.remove(read(CUR, "FREE"));
  EXPECT_EQ(
      query(
          "SELECT CURSO FROM CUR UNION ALL SELECT CURSO FROM CHA UNION ALL SELECT CURSO FROM CURR"),
      Lines(3, "C"));

  // The participant's attendance outlives the participant, but not the programme; the answers
  // outlive both.
  EHC.remove(read(EHC, "C", "1", "D"));
  EXPECT_EQ(query("SELECT count(*) FROM EHCU"), Lines{"1"});
  PCR.remove(read(PCR, "C", "1"));
  EXPECT_EQ(query("SELECT (SELECT count(*) FROM HCU), (SELECT count(*) FROM EHCU), (SELECT "
                  "count(*) FROM EHCV)"),
      Lines{"0|0|1"});
}

TEST_F(Tables, ARenameReachesEveryRowThatNamesTheKey) {
  addProgramme();
  const Record asRead = read(CUR, "C");
  // A key that other rows name cannot become blank, though it can become another code. The refused
  // update leaves the row as it was, so asRead still fits the second one.
  CUR.CURSO = "";
  EXPECT_THAT([&] { CUR.update(asRead); }, FailsWith(Fault::InUse));
  CUR.CURSO = "NEW";
  CUR.update(asRead);
  for (const std::string table : {"CUR", "CHA", "CURR", "PCR", "HCU", "EHC", "EHCU", "EHCV"}) {
    EXPECT_EQ(query("SELECT CURSO FROM " + table + " WHERE CURSO <> 'FREE'"), Lines{"NEW"})
        << table;
  }
}

// Attendance and answers belong to one person in one programme.
TEST_F(Tables, AttendanceAndAnswersFollowOnlyARenamedParentOrARenewedNumber) {
  constexpr const char* kMadeUp = "M2024030500000001";
  // The record argument is read before this body runs, so the buffer already holds the row when
  // the key fields are set. The values in "to" match "fields" by position.
  const auto rekey = [](Table& table, const Record& asRead, FieldList fields, const Record& to) {
    const Fields changed = fieldsOf(fields);
    for (std::size_t index = 0; index < changed.size(); ++index) changed[index]->set(to[index]);
    table.update(asRead);
  };
  // The number kMadeUp has no row in PCR. Its answers follow when that number alone is exchanged
  // for another, but stay behind when the person changes too. The rows of programme 1 stay when
  // its participant becomes someone else or moves to another number.
  const struct {
    const char* change;
    std::function<void()> write;
    Lines rows;  // Attendance "U" and answers "V", by course, programme and document.
  } cases[] = {
      {"course renamed", [&] { rekey(CUR, read(CUR, "C"), {CUR.CURSO}, {"NEW"}); },
          {"U|NEW|1|D", "V|NEW|1|D", "V|NEW|M2024030500000001|D"}},
      {"programme renumbered", [&] { rekey(PCR, read(PCR, "C", "1"), {PCR.CNSPCR}, {"2"}); },
          {"U|C|2|D", "V|C|2|D", "V|C|M2024030500000001|D"}},
      {"number renewed",
          [&] { rekey(EHC, read(EHC, "C", kMadeUp, "D"), {EHC.CNSPCR}, {"M2024030600000002"}); },
          {"U|C|1|D", "V|C|1|D", "V|C|M2024030600000002|D"}},
      {"another person", [&] { rekey(EHC, read(EHC, "C", "1", "D"), {EHC.DOCTO_IDENT}, {"E"}); },
          {"U|C|1|D", "V|C|1|D", "V|C|M2024030500000001|D"}},
      {"another programme",
          [&] { rekey(EHC, read(EHC, "C", "1", "D"), {EHC.CNSPCR}, {"M2024030600000002"}); },
          {"U|C|1|D", "V|C|1|D", "V|C|M2024030500000001|D"}},
      {"renewed for another person",
          [&] {
            rekey(EHC, read(EHC, "C", kMadeUp, "D"), {EHC.CNSPCR, EHC.DOCTO_IDENT},
                {"M2024030600000002", "E"});
          },
          {"U|C|1|D", "V|C|1|D", "V|C|M2024030500000001|D"}},
  };
  for (const auto& [change, write, rows] : cases) {
    SCOPED_TRACE(change);
    execute(
        "DELETE FROM EHCV; DELETE FROM EHCU; DELETE FROM EHC; DELETE FROM HCU; DELETE FROM PCR; "
        "DELETE FROM CURR; DELETE FROM CHA; DELETE FROM CUR; DELETE FROM DEE");
    addProgramme();
    // The other person is a beneficiary, as a participant of no category is.
    execute(std::string("INSERT INTO DEE (EMPLEADO, GRP_FML, DOCTO_IDENT) VALUES ('', '', 'E');"
                        "INSERT INTO EHC (CURSO, CNSPCR, DOCTO_IDENT) VALUES ('C', '") +
            kMadeUp +
            "', 'D'); INSERT INTO EHCV (CURSO, CNSPCR, DOCTO_IDENT, ORDINAL, PREGUNTA) VALUES "
            "('C', '" +
            kMadeUp + "', 'D', 'T', 'P')");
    write();
    EXPECT_EQ(query("SELECT 'U', CURSO, CNSPCR, DOCTO_IDENT FROM EHCU UNION ALL SELECT 'V', "
                    "CURSO, CNSPCR, DOCTO_IDENT FROM EHCV ORDER BY 1, 2, 3, 4"),
        rows);
  }
}

TEST_F(Tables, CurrenciesKinshipAndBlankCodesFollowTheirOwnRules) {
  execute(R"(
    INSERT INTO MND VALUES ('COP', ''), ('USD', '');
    INSERT INTO MNDC VALUES ('20240305', 'USD', 4000, 'COP'), (NULL, 'USD', 1, 'USD');
    INSERT INTO RFM VALUES ('HI', ''); INSERT INTO DEE (DOCTO_IDENT, PARENTESCO) VALUES ('1', 'HI');
    INSERT INTO HABT (TIPOCOMP) VALUES (''); INSERT INTO HAB (HABILIDAD) VALUES ('H'))");
  // Plain SQL lets NULLs repeat in a unique key; here two rates without a date count as the same
  // key.
  EXPECT_THAT([] { execute("INSERT INTO MNDC VALUES (NULL, 'USD', 2, 'USD')"); },
      FailsWith(Fault::DuplicateKey));
  // The rate of USD in COP keeps COP from being deleted, but not USD: a currency takes along the
  // rates listed under it, so both rows of MNDC go with USD.
  EXPECT_THAT([] { MND.remove(read(MND, "COP")); }, FailsWith(Fault::InUse));
  MND.remove(read(MND, "USD"));  // Its rate to itself goes with it.
  EXPECT_THAT(query("SELECT * FROM MNDC"), IsEmpty());
  read(A_MND, "COP");
  EXPECT_EQ(MND.MONEDA.text(), "USD");

  const Record kinship = read(RFM, "HI");
  RFM.PARENTESCO = "HJ";
  EXPECT_THAT([&] { RFM.update(kinship); }, FailsWith(Fault::InUse));
  // The HAB row was inserted with its own code alone, and it does not count as using the HABT row
  // whose key is blank.
  EXPECT_NO_THROW(HABT.remove(read(HABT, "")));
}

TEST_F(Tables, TheManagerNumbersDescriptiveIndices) {
  IDD.clear();
  for (const char* kind : {"E", "P"}) {
    IDD.TIPO = kind;
    // The second round starts from the buffer that the first insert left, and the row still gets a
    // number of its own, 2.
    IDD.insert();
  }
  EXPECT_EQ(query("SELECT CNSIDD, TIPO FROM IDD ORDER BY 1"), (Lines{"1|E", "2|P"}));
}

TEST_F(Tables, NamesSortWithoutCaseOrAccentsAndCodesByCodePoint) {
  execute(
      "INSERT INTO ITT (INSTITUCION, NOMBRE) VALUES ('a', 'Ñandú'), ('B', 'nzinga'), ('Z', "
      "'Ópera'),"
      "('Ñ', 'ábaco'), ('_', 'ABACOS'), ('b', NULL)");
  const auto sorted = [](Field& field) {
    Lines codes;
    const View view{.table = ITT, .order = {{&field, field.sortExpression()}}};
    for (const Record& row : view.read(View::From::After, {}, 10)) codes.push_back(textOf(row[0]));
    return codes;
  };
  // NULL comes first, á sorts as a, so ábaco stands before ABACOS, and Ñ is a letter after n, so
  // nzinga precedes Ñandú. Codes go by code point instead, in hex: B 42, Z 5A, _ 5F, a 61, b 62, Ñ
  // D1.
  EXPECT_EQ(sorted(ITT.NOMBRE), (Lines{"b", "Ñ", "_", "B", "a", "Z"}));
  EXPECT_EQ(sorted(ITT.INSTITUCION), (Lines{"B", "Z", "_", "a", "b", "Ñ"}));
  EXPECT_TRUE(ITT.ITTLLAVE1.read("ÑANDU"));
  EXPECT_FALSE(ITT.ITTLLAVE.read("A"));
}

TEST_F(Tables, PassThroughRowsLandByPositionAndFailuresNameTheirTable) {
  addProgramme();
  execute(
      "INSERT INTO CEVO (ORDINAL, TPEVALUACION) VALUES ('T', 'C'); INSERT INTO CEVP VALUES ('T', "
      "'P', 'texto')");
  // The * returns columns in the order of the FROM list, so those of CEVP come first and match its
  // fields. With CEVO named first, the values would land in the wrong ones.
  CEVP.passThrough(
      "SELECT * FROM CEVP,CEVO  WHERE  CEVP.ORDINAL = CEVO.ORDINAL  AND CEVO.TPEVALUACION = 'C'");
  ASSERT_TRUE(CEVP.next());
  EXPECT_EQ(CEVP.DESCRIPCION.text(), "texto");
  EXPECT_FALSE(CEVP.next());

  ASSERT_TRUE(WDUM.passThroughFirst("SELECT COUNT(*) FROM EHC  WHERE  EHC.CURSO  = 'C'"));
  EXPECT_EQ(WDUM.VALOR.text(), "1");
  ASSERT_TRUE(HCU.passThroughFirst(" SELECT * FROM HCU  WHERE  HCU.FECHAINI = '20240305'"));
  EXPECT_EQ(sqlDate(HCU.FECHAINI), "20240305");

  EXPECT_THAT([] { HCU.passThrough("SELECT NADA FROM HCU"); },
      testing::Throws<sql::Error>(testing::Field(&sql::Error::table, "HCU")));
  const Faults faults(database.location(), "FROM CUR");
  // A failure of the database throws; a result of false is kept for a row that is not there.
  EXPECT_THROW(CUR.CURLLAVE.read("C"), sql::Error);
}

TEST_F(Tables, AddManyRowsOrNone) {
  std::vector<Record> rows;
  for (int number = 0; number < 450; ++number) rows.push_back({std::to_string(number), "", 0.0});
  HABT.add(rows);
  EXPECT_EQ(query("SELECT count(DISTINCT TIPOCOMP) FROM HABT"), Lines{"450"});

  // The row kept is the last of the 450, so 449 good rows come before the duplicate, and the count
  // of 1 shows that none of them stayed.
  execute("DELETE FROM HABT WHERE TIPOCOMP <> '449'");
  EXPECT_THAT([&] { HABT.add(rows); }, FailsWith(Fault::DuplicateKey));
  EXPECT_EQ(query("SELECT count(*) FROM HABT"), Lines{"1"});
}

TEST_F(Tables, AnyTextPassesThroughFnsqlfmtAndComparesEqual) {
  for (const char* text : {"O'Brien", "\\", "\\'", "'; DROP TABLE HABT;--", "ñ á 😀", "$1 ? %",
           "a\nb", " a ", "''", ""}) {
    HABT.clear();
    HABT.DESCRIPCION = text;
    HABT.add();
    EXPECT_EQ(query("SELECT count(*) FROM HABT WHERE DESCRIPCION = " + FNSQLFMT(text)), Lines{"1"})
        << text;
    // Each of these rows has the blank key, so the next add would be a duplicate if this one
    // stayed.
    HABT.erase();
  }
}

TEST_F(Tables, PayrollServicesAnswerFromTheirTables) {
  execute(
      "INSERT INTO VSV (VARIABLE, VALOR) VALUES ('vacía', ''); INSERT INTO DTR VALUES ('D01', "
      "'Depto', 1);"
      "INSERT INTO FSV VALUES ('ADM', '0405'), ('OTRO', '0410')");
  // A variable that exists with an empty value returns that value; the default N is for one that
  // is missing.
  EXPECT_EQ(LEERVSV("vacía", 0, "", "Alfanumerica", "N"), "");
  EXPECT_EQ(LEERVSV("falta", 0, "", "Alfanumerica", "N"), "N");
  EXPECT_EQ(VERDTR("Depto", 0), "D01");
  EXPECT_EQ(DTR.PORCOMPANIA, 1);
  EXPECT_EQ(VERDTR("Otra", 0), "");
  EXPECT_EQ(DTR.PORCOMPANIA, 0);
  KVX::SELFSV.CONCEPTO = "0405";
  EXPECT_FALSE(O_VERSELFSV(0, 0));
  KVX::SELFSV.CONCEPTO = "0410";
  EXPECT_TRUE(O_VERSELFSV(0, 0));
}

TEST_F(Tables, ALockedOrReadOnlyDatabaseSaysSo) {
  const bool sqlite = dialectUnderTest == sql::Dialect::Sqlite;
  HABT.clear();
  {
    const auto other = sql::connect(database.location());
    other->runText(sqlite ? "BEGIN IMMEDIATE" : "BEGIN; LOCK TABLE HABT", {});
    // Twenty milliseconds, so that the insert gives up soon instead of waiting for a lock that is
    // held until the ROLLBACK below.
    execute(sqlite ? "PRAGMA busy_timeout = 20" : "SET lock_timeout = 20");
    EXPECT_THAT([] { HABT.insert(); }, FailsWith(Fault::Locked));
    other->runText("ROLLBACK", {});
  }
  execute(sqlite ? "PRAGMA query_only = ON" : "SET default_transaction_read_only = on");
  EXPECT_THAT([] { HABT.insert(); }, FailsWith(Fault::ReadOnly));
  EXPECT_THAT(query("SELECT * FROM HABT"), IsEmpty());
}

}  // namespace
}  // namespace tq::test
