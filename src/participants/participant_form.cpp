// The form that enrols one person in a programme.

#include "participants/enrolment.h"
#include "participants/person_lookup.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "skeleton/attendance.h"
#include "skeleton/form.h"
#include "skeleton/participant_limit.h"
#include "skeleton/programme_rows.h"
#include "tqco4/tqco4.h"

using namespace tq;

namespace {

// Edits one row of EHC and leans on shared record buffers: PCR for the programme, CUR for its
// course, and EMP, SOL or DEE for the person. With any TIPOMATRICULA other than General or
// Programa, the person is picked among the requests in CURN; otherwise from the list for the
// category. FRMEHC first checks the participant limit, then ParticipantForm wires its steps and
// runs. Before a save the person is settled, then the programme's data and the snapshot are filled
// in; answers are generated after the write.
bool comesFromRequest() {
  return !sameWord(EHC.TIPOMATRICULA, "General") && !sameWord(EHC.TIPOMATRICULA, "Programa");
}

bool isEmployee() { return categoryOf(EHC.CATEGORIAAL) == Category::Employee; }

// Needs CURN on the chosen request. CNSCURN comes along with the person, as it is part of the key
// by which candidates finds the same request again.
void takeRequester() {
  EHC.DOCTO_IDENT = CURN.DOCTO_IDENT;
  EHC.CATEGORIAAL = CURN.CATEGORIAAL;
  EHC.EMPLEADO = CURN.EMPLEADO;
  EHC.GRP_FML = CURN.GRP_FML;
  EHC.CNSCURN = CURN.CNSCURN;
}

// SLCCURNCUR takes no argument and limits its list to PCR.CURSO, so the course has to be put there
// first.
void listRequests() {
  PCR.CURSO = EHC.CURSO;  // Even if the programme has gone.
  TQCO4::SLCCURNCUR();
}

// PersonLookup calls this anew each time it needs the source. A change of TIPOMATRICULA thus
// changes the key, which makes an accepted document unsettled until it is looked up again.
PersonSource candidates(const PersonFields& person) {
  if (!comesFromRequest()) return personsLike(person);
  return {CURN.CURNLLAVE1, listRequests,
      valuesOf(fieldsOf({EHC.DOCTO_IDENT, EHC.CURSO, EHC.CNSCURN})), takeRequester};
}

// Expects the caller to have left PCR on the programme that is to be joined.
void primeFromProgramme() {
  EHC.CATEGORIAAL = "Empleados";
  EHC.TIPOMATRICULA = "General";
  EHC.TP_VLRAUX = "No";
  EHC.CURSO = PCR.CURSO;
  EHC.CNSPCR = PCR.CNSPCR;
  EHC.INSTITUCION = PCR.INSTITUCION;
  EHC.AULA = PCR.AULA;
  EHC.FECHAREAL = PCR.FECHAINI;
  // A programme of 5 days with HORSDIA 4 gives 20. Without dates DURACION is left alone.
  if (programmeIsDated()) EHC.DURACION = static_cast<double>(daysOfProgramme()) * PCR.HORSDIA;
  EHC.PROGRAMA = PCR.PROGRAMA;
  EHC.TPPROGRAMA = PCR.TPPROGRAMA;
}

/// A participant belongs to a programme: should it have gone, the save refuses the row.
void copyProgrammeData() {
  // PCR stays on this programme for generateAnswers, which tests its REQ_HAB after the write.
  PCR.PCRLLAVE.read(EHC.CURSO, EHC.CNSPCR);
  // Only a blank edition is filled, so an enrolment saved again keeps the one it has, while
  // PROGRAMA, TPPROGRAMA and CNSPOHA follow the programme on every save.
  if (EHC.EDICION.blank()) EHC.EDICION = CUR.EDICION;
  EHC.PROGRAMA = PCR.PROGRAMA;
  EHC.TPPROGRAMA = PCR.TPPROGRAMA;
  EHC.CNSPOHA = PCR.CNSPOHA;
}

void generateAnswers() {
  if (PCR.REQ_HAB == 1) O_CREAEOHVEHCV("C", "I");
}

class ParticipantForm final : public FullForm {
 public:
  ParticipantForm();

 private:
  void layOut();
  void shown() override;
  void askCompetencyIfEvaluated();
  void labelAidValue();
  void readParticipant();
  void warnIfRetired();
  bool completeRecord();

  Text name_{"LOC:NOMBRE", 45};
  // Kept as a member so that the entry, its button and the description can be shown or hidden as
  // one row.
  const Control competency_ =
      row({entry("Competencia :", EHC.HABILIDAD, "@s4").status("Código de la habilidad"),
          lookupButton("?CallLookup"), display(HAB.DESCRIPCION, "@s30")});
  // Optional because it can be built only after layOut has made the document entry and the button
  // that it attaches to.
  std::optional<PersonLookup> person_;
};

// The order of the steps matters. layOut makes the controls that later lines look up by field or
// name, and person_ adds its save step ahead of completeRecord, so that the snapshot is taken of a
// settled person.
ParticipantForm::ParticipantForm()
    : FullForm(EHC, {.id = "Tqco4:FrmEHC",
                        .caption = "Registro de Programacion de Participantes en cursos",
                        .help = "Co4:FrmEHC"}) {
  layOut();
  describe(PCR.PCRLLAVE, {EHC.CURSO, EHC.CNSPCR});
  describe(CUR.CURLLAVE, {EHC.CURSO});
  describe(CHA.CHALLAVE, {EHC.CURSO, EHC.HABILIDAD});
  // Goes through the CHA row of the line above, so the two keep their order.
  describe(HAB.HABLLAVE, {CHA.HABILIDAD});
  describe([this] { readParticipant(); });

  lookup(EHC.HABILIDAD, "?CallLookup", CHA.CHALLAVE, TQCO4::BRWCHACUR).prime([] {
    CHA.CURSO = EHC.CURSO;
  });
  lookup(EHC.AUXILIO, "?CallLookup:2", AXT.AXTLLAVE, TQCO4::SLCAXT);
  // A request number must not outlive the person it came with: it is cleared when the person was
  // taken from elsewhere, or when the document was emptied.
  person_.emplace(*this, personOf(EHC), "?Button4", candidates).then([this] {
    if (!comesFromRequest() || EHC.DOCTO_IDENT.blank()) EHC.CNSCURN.clear();
    warnIfRetired();
  });
  (*this)[EHC.TP_VLRAUX].onAccept([this] { labelAidValue(); });

  onInsert(primeFromProgramme);
  onOpen([this] {
    askCompetencyIfEvaluated();
    labelAidValue();
  });
  beforeSave([this] { return completeRecord(); });
  // FRMEHC has already called admitsAnotherParticipant for a new row, hence the choice of
  // WarnedBeforeOpening.
  limitParticipants(*this, SoftLimit::WarnedBeforeOpening);
  leaveBehindWhatWasTheFormers(*this);
  afterSave(generateAnswers);
}

void ParticipantForm::layOut() {
  const Control aid = group("Del Auxilio",
      {
          dropList("Tipo :", EHC.TP_VLRAUX, "No|Valor|Porcentaje").status("Tipo de "),
          entry("Valor del Auxilio :", EHC.VLR_AUX, "@n10.2")
              .status("Valor del Auxilio :")
              .shownWhen(hasAid),
          row({entry("Clase de Auxilio :", EHC.AUXILIO, "@s2").status("Auxilio"),
                  lookupButton("?CallLookup:2"), display(AXT.DESCRIPCION, "@s30")})
              .shownWhen(hasAid),
      });
  const Control place = group("Realizado en ",
      {
          row({entry("Institucion :", EHC.INSTITUCION, "@s5").status("Código de la institución"),
              display(EHC.AULA, "@s8")}),
          entry("A partir del :", EHC.FECHAREAL, "@d6.").status("Realizado el :"),
          entry("Programa :", EHC.PROGRAMA, "@s20").status("Programa"),
          dropList("Tipo de Programa :", EHC.TPPROGRAMA, "Formacion|#F|Entrenamiento|#E|Otro|#O")
              .status("Tipo de Programa"),
      });
  tab("General",
      {
          display("Programacion :", EHC.CNSPCR, "@s20"),
          row({display("Curso :", EHC.CURSO, "@s20"), display(CUR.DESCRIPCION, "@s100")}),
          display("Edicion :", CUR.EDICION, "@s20"),
          competency_,
          dropList("Tipo :", EHC.TIPOMATRICULA, "General|Solicitud|Programa").status("Tipo :"),
          dropList(
              "Categoria de Alumnos :", EHC.CATEGORIAAL, "Empleados|Solicitantes|Beneficiarios")
              .status("Categoria de Alumnos"),
          row({entry("Documento de Identidad :", EHC.DOCTO_IDENT, "@s20")
                   .status("Documento de Identidad")
                   .required(),
              lookupButton("?Button4"), display(name_, "@s45")}),
          entry("Duración :", EHC.DURACION, "@n7.2").status("Duración :"),
          entry("Valor Total de Curso :", EHC.VLR_TOTAL, "@n14.2").status("Valor Total de Curso"),
          beside({aid, place}),
      });
}

void ParticipantForm::shown() {
  warnIfRetired();
  FullForm::shown();
}

// Visibility and requirement change together, as a required entry that is hidden could not be
// filled in.
void ParticipantForm::askCompetencyIfEvaluated() {
  competency_.show(PCR.REQ_HAB != 0);
  (*this)[EHC.HABILIDAD].required(PCR.REQ_HAB != 0);
}

void ParticipantForm::labelAidValue() { (*this)[EHC.VLR_AUX].prompt(aidValuePrompt()); }

/// Leaves the enrolment's own person in EMP, SOL or DEE, or else that buffer clear.
void ParticipantForm::readParticipant() {
  // Someone who was hired twice has one document and two codes, so the code comes first.
  if (isEmployee() && person_->settled() && readDescribed(EMP.EMPLLAVE, {EHC.EMPLEADO.value()})) {
    // The code counts only while person_ is settled; after a change of document or category it may
    // still be the former person's.
    name_ = joinedName(EMP.APELLIDO, EMP.NOMBRE);
  } else {
    // Also reached by an employee whose code finds no row.
    name_ = personName(personOf(EHC));
  }
}

// Reads the participant first, since RETIRO is tested in EMP, and so refreshes name_ even when no
// warning follows. It only informs and never stops a save.
void ParticipantForm::warnIfRetired() {
  readParticipant();
  if (comesFromRequest() || !isEmployee() || EMP.RETIRO.blank()) return;
  message("Empleado " + EMP.EMPLEADO.text() + " " + clip(name_) + " Retirado ", "Atencion",
      Icon::Information);
}

// warnIfRetired is needed here for more than its message: through readParticipant it leaves the
// person in the buffer from which fillSnapshot copies.
bool ParticipantForm::completeRecord() {
  copyProgrammeData();
  warnIfRetired();
  // An earlier attempt that failed may have left the snapshot of somebody else.
  resetSnapshot(received());
  // Fills blank fields only, so without the reset just above, the values of a former attempt would
  // stay.
  fillSnapshot(categoryOf(EHC.CATEGORIAAL));
  return true;
}

}  // namespace

void TQCO4::FRMEHC() {
  runEnrolmentForm([] {
    // A new participant is counted before the form opens, however it is called.
    if (GLOBALREQUEST == Request::Insert && !admitsAnotherParticipant()) {
      // Refused before ParticipantForm is built, so no window opens and the caller gets the same
      // answer as for a cancelled form.
      GLOBALRESPONSE = Response::Cancelled;
      return;
    }
    ParticipantForm().run();
  });
}
