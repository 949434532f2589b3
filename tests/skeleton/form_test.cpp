// What every form does, seen through the competency forms.

#include "platform/runtime/text.h"
#include "support/fixtures.h"

namespace tq::test {
namespace {

// Runs the competency form on a seeded row of HAB, then compares the table, the buffer and the
// window. Rights and rows are changed with SQL, before a form opens or behind its back.
class Form : public WindowTest {
 protected:
  Form() {
    execute(
        "INSERT INTO HABT VALUES ('DIR', 'Directivas', 25), ('TEC', 'Técnicas', 10.125);"
        "INSERT INTO HAB VALUES ('LIDE', 'Liderazgo', 'DIR')");
  }

  // Reads the record and starts the form in one procedure. An insert reads a blank key in place of
  // LIDE, so that it does not start from that row.
  void open(Request request) {
    user.open(
        [=] {
          HAB.HABLLAVE.read(request == Request::Insert ? "" : "LIDE");
          CO4::FRMHAB();
        },
        request);
  }

  static Lines stored() { return query("SELECT * FROM HAB ORDER BY 1"); }
  const Lines untouched{"LIDE|Liderazgo|DIR"};
};

TEST_F(Form, AKnownCodeIsDescribedAndAnUnknownOneOpensItsList) {
  open(Request::Change);
  EXPECT_EQ(user.value("?HABT:DESCRIPCION"), "Directivas");
  user.enter("?HAB:TIPOCOMP", "TEC");
  EXPECT_EQ(user.value("?HABT:DESCRIPCION"), "Técnicas");
  // A blank code is accepted and blanks the description; no list opens.
  user.enter("?HAB:TIPOCOMP", "");
  EXPECT_EQ(user.value("?HABT:DESCRIPCION"), "");

  // E is no code, so the list opens, at TEC: the first code after E, as DIR comes before it. Up
  // then reaches DIR.
  user.enter("?HAB:TIPOCOMP", "E");
  EXPECT_EQ(user.highlighted("?BROWSE:1"), "TEC");
  user.key(key::Up);
  user.key(key::Enter);
  EXPECT_EQ(user.value("?HAB:TIPOCOMP"), "DIR");
  EXPECT_EQ(user.window().focus, "?CallLookup");
}

TEST_F(Form, ARefusedCodeStaysPendingAndNeverReachesTheTable) {
  open(Request::Change);
  // NADA opens the list of types, and ?Close closes that list, not the form.
  user.enter("?HAB:TIPOCOMP", "NADA");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, "?HAB:TIPOCOMP");
  EXPECT_EQ(user.value("?HAB:TIPOCOMP"), "NADA");

  user.enter("?HAB:DESCRIPCION", "Otra");
  // ?OK checks the pending code again and opens the list instead of saving, though another field
  // was entered meanwhile.
  user.press("?OK");
  EXPECT_EQ(user.front(), "Tqco4:BrwHABT");
  user.press("?Close");
  EXPECT_EQ(user.window().focus, "?HAB:TIPOCOMP");

  // The field's own button opens the list once, and cancelling it leaves the code pending.
  user.type("?HAB:TIPOCOMP", "TAMPOCO");
  user.press("?CallLookup");
  user.press("?Close");
  EXPECT_EQ(user.front(), "co4:FrmHAB");
  user.press("?OK");
  user.press("?Close");
  user.type("?HAB:TIPOCOMP", "NI ESTE");
  // ?Cancel, unlike ?OK, leaves with a code still pending. The buffer holds DIR, so what was
  // refused never got past the entry.
  user.press("?Cancel");
  EXPECT_EQ(user.response(), Response::Cancelled);
  EXPECT_EQ(stored(), untouched);
  EXPECT_EQ(user.buffer("HAB:TIPOCOMP"), "DIR");
}

TEST_F(Form, UntouchedFieldsAreNeitherCheckedNorRewritten) {
  // The row now holds a code that HABT lacks, which would open the list if it were checked.
  // Tabbing through the fields must not count as a change.
  execute("UPDATE HAB SET TIPOCOMP = 'YA-NO'");
  open(Request::Change);
  user.type("?HAB:DESCRIPCION", "Mando  ");
  for (int stop = 0; stop < 3; ++stop) user.key(key::Tab);
  user.press("?OK");
  EXPECT_EQ(stored(), Lines{"LIDE|Mando|YA-NO"});

  user.open(TQCO4::BRWHABT);
  user.key(key::End);
  user.key(key::Enter);
  user.enter("?HABT:DESCRIPCION", "Del oficio");
  user.key(key::Enter);
  // 10.125 keeps its three decimals: a field left alone is not written back from its entry.
  EXPECT_EQ(query("SELECT * FROM HABT WHERE TIPOCOMP = 'TEC'"), Lines{"TEC|Del oficio|10.125"});
}

TEST_F(Form, WhatDoesNotParseKeepsTheCursor) {
  user.open(TQCO4::FRMHABT, Request::Insert);
  user.enter("?HABT:PONDERADOR", "doce");
  EXPECT_THAT(user.answer(), HasSubstr("«doce» no es un valor válido"));
  // Going to another field and pressing ?OK both check the text again, and each message needs its
  // answer before the next step. Escape leaves without such a check.
  user.focus("?HABT:TIPOCOMP");
  user.answer();
  user.press("?OK");
  user.answer();
  EXPECT_EQ(user.window().focus, "?HABT:PONDERADOR");
  EXPECT_TRUE(user.window().unsaved);
  user.key(key::Escape);
  EXPECT_EQ(user.response(), Response::Cancelled);
}

TEST_F(Form, ANumberIsTakenWholeWhateverBlanksOrZerosLeadItOrRefused) {
  // The blanks or zeros make each text longer than 40 characters: 38 zeros and 1234 make 42. Cut
  // at 40, that one would be stored as 12 and the last one as 1, so a number must be read whole or
  // refused.
  const struct {
    std::string typed;
    const char* stored;  ///< Or none: refused.
  } cases[] = {
      {std::string(40, ' ') + "1234", "1234"},
      {std::string(38, '0') + "1234", "1234"},
      {std::string(37, ' ') + "12,5  ", "12.5"},
      {std::string(39, ' ') + "12345678", nullptr},
  };
  for (const auto& [typed, stored] : cases) {
    SCOPED_TRACE(typed);
    // The cases share the key NUEVO, so the row of the one before must go first.
    execute("DELETE FROM HABT WHERE TIPOCOMP = 'NUEVO'");
    user.open(TQCO4::FRMHABT, Request::Insert);
    user.enter("?HABT:TIPOCOMP", "NUEVO");
    user.enter("?HABT:PONDERADOR", typed);
    if (stored == nullptr) {
      EXPECT_THAT(user.answer(), HasSubstr("«" + trim(typed) + "» no es un valor válido"));
      // ?OK must not save past the refused text either: it is reported again, and no row is made.
      user.press("?OK");
      EXPECT_THAT(user.answer(), HasSubstr("no es un valor válido"));
      user.quit();
      EXPECT_THAT(query("SELECT * FROM HABT WHERE TIPOCOMP = 'NUEVO'"), IsEmpty());
      continue;
    }
    user.press("?OK");
    EXPECT_EQ(user.response(), Response::Completed);
    EXPECT_EQ(query("SELECT PONDERADOR FROM HABT WHERE TIPOCOMP = 'NUEVO'"), Lines{stored});
  }

  // A value sent or pasted by mistake is quoted by its beginning, and kept whole to be mended.
  user.open(TQCO4::FRMHABT, Request::Insert);
  // The message leaves out the leading blanks and quotes 40 nines and an ellipsis; the entry keeps
  // all 302 characters.
  user.enter("?HABT:PONDERADOR", "  " + std::string(300, '9'));
  EXPECT_THAT(user.answer(), HasSubstr("«" + std::string(40, '9') + "…» no es un valor válido"));
  EXPECT_EQ(user.value("?HABT:PONDERADOR"), "  " + std::string(300, '9'));
}

TEST_F(Form, AFailedSaveSaysWhyAndKeepsWhatWasTyped) {
  open(Request::Insert);
  // LIDE exists, so the insert fails on its key. The form stays open, and under another code the
  // same description is saved.
  user.enter("?HAB:HABILIDAD", "LIDE");
  user.type("?HAB:DESCRIPCION", "Mucho trabajo");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("Ya existe un registro"));
  user.type("?HAB:HABILIDAD", "LID2");
  user.press("?OK");
  EXPECT_EQ(user.response(), Response::Completed);

  open(Request::Change);
  user.type("?HAB:DESCRIPCION", "Mío");
  // A change by someone else, made after the form read the row. The save must notice it and leave
  // Suyo in the table, with Mío still in the entry.
  execute("UPDATE HAB SET DESCRIPCION = 'Suyo' WHERE HABILIDAD = 'LIDE'");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("Otra estación de trabajo cambió"));
  EXPECT_EQ(user.value("?HAB:DESCRIPCION"), "Mío");
  EXPECT_EQ(stored(), (Lines{"LID2|Mucho trabajo|", "LIDE|Suyo|DIR"}));
}

TEST_F(Form, UnderTheViewRequestItCallsAndWritesNothing) {
  open(Request::View);
  // No list opens, so the typing below goes to the form; ?OK then closes it as cancelled and drops
  // the text.
  user.press("?CallLookup");
  user.type("?HAB:DESCRIPCION", "Otra");
  user.press("?OK");
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(user.response(), Response::Cancelled);
  EXPECT_EQ(stored(), untouched);
}

TEST_F(Form, TheHistoryKeyRecallsTheLastSavedValue) {
  open(Request::Change);
  // Nothing was changed, yet this save is what the history key recalls from: it gives DIR, the
  // code of LIDE.
  user.press("?OK");
  open(Request::Insert);
  user.focus("?HAB:TIPOCOMP");
  // Key 734 recalls nothing here and 704 does. The recalled code brings its description, as a
  // typed one would.
  user.key(734);
  EXPECT_EQ(user.value("?HAB:TIPOCOMP"), "");
  user.key(704);
  EXPECT_EQ(user.value("?HAB:TIPOCOMP"), "DIR");
  EXPECT_EQ(user.value("?HABT:DESCRIPCION"), "Directivas");
}

TEST_F(Form, TheAuditHoldsBothImagesOfEveryRealChange) {
  open(Request::Change);
  user.press("?OK");
  open(Request::Delete);
  user.answer("?No");
  // Neither a save without changes nor a deletion answered ?No leaves an audit row.
  EXPECT_THAT(auditTrail(), IsEmpty());

  open(Request::Insert);
  user.enter("?HAB:HABILIDAD", "AÑO");
  user.press("?OK");
  open(Request::Change);
  user.enter("?HAB:DESCRIPCION", "Mando");
  user.press("?OK");
  open(Request::Delete);
  user.answer("?Yes");
  // Each change writes two rows: a 9, then 1 for the insert, 2 for the change or 3 for the
  // deletion.
  EXPECT_EQ(auditTrail(), (Lines{"HAB|9", "HAB|1", "HAB|9", "HAB|2", "HAB|9", "HAB|3"}));
  const std::vector<std::string> images = auditImages();
  // An image is 1500 bytes long. The first of the insert is all blanks; the second holds the
  // record in a one-byte encoding, Ñ as \xD1, then NULs: 3 + 1497. The description starts at byte
  // 5, so substr(5, 9) reads Liderazgo before the change and substr(5, 5) reads Mando after it.
  EXPECT_EQ(images[0], std::string(1500, ' '));
  EXPECT_EQ(images[1], "A\xD1O" + std::string(1497, '\0'));
  EXPECT_EQ(images[2].substr(5, 9), "Liderazgo");
  EXPECT_EQ(images[3].substr(5, 5), "Mando");
  EXPECT_EQ(images[4], images[5]);
  EXPECT_EQ(query("SELECT DISTINCT ETIQUETA, USUARIO, FECHA, HORA FROM KVXLOG"),
      Lines{"HAB|" + sql::connection().user() + "|20240305|3780001"});
}

TEST_F(Form, AChangeWhoseAuditCannotBeWrittenIsNotSavedAndABlankTagWritesNone) {
  // Lives to the end of the test, so the last deletion goes through because a blank tag makes no
  // audit statement that could fail.
  const Faults faults(database.location(), "INSERT INTO KVXLOG");
  open(Request::Change);
  user.enter("?HAB:DESCRIPCION", "Mando");
  user.press("?OK");
  EXPECT_THAT(user.answer(), HasSubstr("No se guardó el registro"));
  EXPECT_TRUE(user.isOpen());
  user.quit();
  open(Request::Delete);
  user.answer("?Yes");
  EXPECT_THAT(user.answer(), HasSubstr("No se borró el registro"));
  EXPECT_EQ(stored(), untouched);

  execute("UPDATE KVXARC SET ETIQUETA = ''");
  open(Request::Delete);
  user.answer("?Yes");
  EXPECT_FALSE(user.isOpen());
  EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(Form, FieldRightsRenameHideDisableAndRequire) {
  restrictField("HAB", "?HAB:HABILIDAD", "SFCNM = 1, SFCSR = 1");
  restrictField("HAB", "?HAB:DESCRIPCION", "SFCNV = 1, SFCSR = 1, SFCPROMPT = 'Señal :'");
  restrictField("HAB", "?HAB:TIPOCOMP", "SFCNR = 1, SFCSR = 1");
  open(Request::Insert);
  EXPECT_FALSE(user.sees("?HAB:DESCRIPCION"));
  EXPECT_EQ(user.control("?HAB:DESCRIPCION").prompt, "Señal :");
  user.focus("?HAB:TIPOCOMP");
  // The three fields carry SFCSR, but the code alone holds up the save: the hidden description and
  // TIPOCOMP, under SFCNR, stay blank and the form still completes. SFCNM lets the code be entered
  // here and disables it under the Change request below.
  user.press("?OK");
  EXPECT_EQ(user.window().focus, "?HAB:HABILIDAD");
  EXPECT_THAT(user.window().notice, HasSubstr("Competencia"));
  user.enter("?HAB:HABILIDAD", "NUE");
  user.press("?OK");
  EXPECT_EQ(user.response(), Response::Completed);

  open(Request::Change);
  EXPECT_FALSE(user.canUse("?HAB:HABILIDAD"));
  user.quit();

  // By group, the rows for the blank group no longer apply.
  execute("UPDATE KVXARC SET SFLSEGU = 1");
  open(Request::Change);
  EXPECT_TRUE(user.canUse("?HAB:DESCRIPCION"));
  user.quit();

  // With this flag the form does not stay open at all: the request comes back cancelled.
  execute("UPDATE KVXARC SET SFLSEGT = 1");
  open(Request::Delete);
  EXPECT_FALSE(user.isOpen());
  EXPECT_EQ(user.response(), Response::Cancelled);
}

TEST_F(Form, AFieldRightAlsoHoldsForTheButtonThatFillsTheField) {
  // The last two values tell whether ?CallLookup is seen and whether it can be used. It follows
  // its field: under SFCNM it works on insert but not on change, and under SFCNV it is out of
  // sight.
  const std::tuple<const char*, Request, bool, bool> cases[] = {
      {"SFCNM = 1", Request::Insert, true, true},
      {"SFCNM = 1", Request::Change, true, false},
      {"SFCNC = 1", Request::Insert, true, false},
      {"SFCNV = 1", Request::Insert, false, false},
  };
  for (const auto& [right, request, seen, usable] : cases) {
    execute("DELETE FROM KVXCMP");
    restrictField("HAB", "?HAB:TIPOCOMP", right);
    open(request);
    EXPECT_EQ(user.sees("?CallLookup"), seen) << right;
    EXPECT_EQ(user.canUse("?CallLookup"), usable) << right;
    user.quit();
  }
}

TEST_F(Form, ControlRightsHideOrDisable) {
  // The figure decides when the right holds: 1 acts on the inserts and the deletion here, 2 on the
  // change, so 2X leaves an insert alone. X hides the button after a 1 but disables it after a 2,
  // and a blank after the 2 does nothing.
  const std::tuple<const char*, Request, bool, bool> cases[] = {
      {"1d", Request::Insert, true, false}, {"1X", Request::Insert, false, false},
      {"2 ", Request::Change, true, true}, {"2X", Request::Insert, true, true},
      {"2X", Request::Change, true, false}, {"1O", Request::Delete, false, false}};
  for (const auto& [effect, request, seen, usable] : cases) {
    execute("DELETE FROM KVXCTL");
    restrictControl("co4:FrmHAB", "?OK", effect);
    open(request);
    EXPECT_EQ(user.sees("?OK"), seen) << effect;
    EXPECT_EQ(user.canUse("?OK"), usable) << effect;
    // Enter must not stand in for a button that is hidden or disabled: the form stays in front,
    // even under the Delete request.
    if (!usable) user.key(key::Enter);
    EXPECT_EQ(user.front(), "co4:FrmHAB");
    user.quit();
  }
  EXPECT_EQ(stored(), untouched);
}

// A lookup list can fill fields besides its code. One that rights keep from the user follows a new
// code, but choosing again under the same code leaves it as it was.
TEST_F(Form, AFieldUnderRightsKeepsItsValueWhileTheCodeThatFillsItStays) {
  // I1 offers A1 and A2 while I2 offers B1, and the other two forms have rows of the same kind, so
  // a choice can keep the code or change it.
  execute(
      "INSERT INTO ITT VALUES ('I1', 'Andino', ''), ('I2', 'Cumbre', '');"
      "INSERT INTO AUL VALUES ('I1', 'A1', ''), ('I1', 'A2', ''), ('I2', 'B1', '');"
      "INSERT INTO PCR (CURSO, CNSPCR, INSTITUCION, AULA, ESTADO) VALUES ('C', '1', 'I1', 'A1', "
      "  'A');"
      "INSERT INTO DEP VALUES ('05', 'Antioquia'), ('76', 'Valle');"
      "INSERT INTO CIU VALUES ('05001', 'Medellín', '05'), ('05002', 'Abejorral', '05'),"
      "  ('76001', 'Cali', '76');"
      "INSERT INTO EPR (COMPANIA, DPTO, MUNICIPIO) VALUES ('01', '05', '05001');"
      "INSERT INTO CUR (CURSO, DESCRIPCION) VALUES ('C', 'Corte'), ('V', 'Ventas');"
      "INSERT INTO CHA VALUES ('C', 'LIDE', 1), ('C', 'TECN', 1), ('V', 'NEGO', 1);"
      "INSERT INTO CURN (CNSCURN, CURSO, DOCTO_IDENT, CATEGORIAAL, REQ_HAB, HABILIDAD) VALUES"
      "  ('R1', 'C', '10', 'Empleados', 1, 'LIDE')");
  restrictField("PCR", "?PCR:AULA", "SFCNC = 1");
  restrictField("EPR", "?EPR:MUNICIPIO", "SFCNV = 1");
  restrictControl("Co4:FrmCURN", "?CURN:HABILIDAD", "1D");

  using Clicks = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    Procedure form;
    std::string button;
    std::string select;
    std::string field;
    // Clicks that pick another value under the record's own code, after which the field must still
    // hold kept; otherCode changes the code, and followed is expected.
    Clicks sameCode;
    Clicks otherCode;
    std::string kept;
    std::string followed;
  };
  const Case cases[] = {
      {[] {
         PCR.PCRLLAVE.read("C", "1");
         TQCO4::FRMPCR();
       },
          "?CallLookup:2", "?Select", "PCR:AULA", {{"?LIST", "A2"}},
          {{"?BROWSE:1", "I2"}, {"?LIST", "B1"}}, "A1", "B1"},
      {[] {
         EPR.EPRLLAVE.read("01");
         CO4::FRMEPR();
       },
          "?CallLookup", "?Select:2", "EPR:MUNICIPIO", {{"?BROWSE:1", "Abejorral"}},
          {{"?BROWSE:1", "Cali"}}, "05001", "76001"},
      {[] {
         CURN.CURNLLAVE.read("R1");
         CO4::FRMCURN();
       },
          "?CallLookup", "?Select:2", "CURN:HABILIDAD", {{"?LIST", "TECN"}},
          {{"?BROWSE:1", "V"}, {"?LIST", "NEGO"}}, "LIDE", "NEGO"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.field);
    user.open(each.form, Request::Change);
    // sameCode goes first because it needs the record's own code still in the form. For PCR:AULA,
    // choosing A2 leaves A1, and then I2 with B1 gives B1.
    for (const auto& [clicks, value] :
        {std::pair{each.sameCode, each.kept}, std::pair{each.otherCode, each.followed}}) {
      user.press(each.button);
      for (const auto& [list, cell] : clicks) user.click(list, cell);
      user.press(each.select);
      EXPECT_EQ(user.buffer(each.field), value);
    }
    user.quit();
  }
}

}  // namespace
}  // namespace tq::test
