// The two forms of a programme: the full one, and the one for a course that is already chosen.

#include "platform/classes/relations.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/tqcomun/tqcomun.h"
#include "programming/programme_form.h"
#include "programming/resource_copies.h"
#include "skeleton/attendance.h"
#include "skeleton/form.h"
#include "skeleton/made_up_number.h"
#include "skeleton/persons.h"
#include "skeleton/programme_rows.h"
#include "skeleton/system_variable.h"
#include "tqco4/catalogue.h"
#include "tqco4/programming.h"
#include "tqco4/reference.h"

using namespace tq;

namespace {

// The order matters, as later values are derived from earlier ones. The deadline is today plus 30
// days, the start is one day after it (today plus 31) and the end 30 days after it (today plus
// 60). HRS_PRSP comes after the dates and HORSDIA: 30 days at 2 hours would give 60.
void primeNewProgramme() {
  PCR.ESTADO = "A";
  PCR.FLIMITEINSCRIP = daysLater(today(), 30);
  PCR.FECHAINI = daysLater(PCR.FLIMITEINSCRIP, 1);
  PCR.FECHAFINAL = daysLater(PCR.FLIMITEINSCRIP, 30);
  PCR.CNSPCR = madeUpNumber();
  PCR.MAXPARTCPTES = 9999;
  PCR.HORSDIA = 2;
  PCR.HRS_PRSP = daysOfProgramme() * PCR.HORSDIA;
  PCR.CATEGORIAAL = "Empleados";
}

// Serves both as the check of the end date field and, through datesAreInOrder, as a check at
// saving. A blank end passes, and so does a programme of one day; a start on the 10th with an end
// on the 9th shows the message and fails.
bool endIsNotBeforeStart() {
  if (PCR.FECHAFINAL.blank() || PCR.FECHAFINAL >= PCR.FECHAINI) return true;
  message("Fecha final no puede ser menor que la fecha inicial", "ERROR", Icon::Information);
  return false;
}

/// The classroom is chosen in the list of institutions, which opens on the present one.
void primeClassroom() {
  AUL.INSTITUCION = PCR.INSTITUCION;
  AUL.AULA = PCR.AULA;
}

// The outcome of the lookup is ignored; what counts is whether an institution is filled in. The
// classroom is then overwritten with the one in AUL, but the institution's city is taken only when
// the city is blank, so one already entered survives.
void takeClassroomAndCity(Lookup::Outcome /*outcome*/) {
  if (PCR.INSTITUCION.blank()) return;
  PCR.AULA = AUL.AULA;
  if (PCR.CIUDAD.blank()) PCR.CIUDAD = ITT.CIUDAD;
}

/// What the two forms share, and the parts in which they differ.
class ProgrammeForm : public FullForm {
 public:
  struct Parts {
    Control course;  ///< Beside its description.
    Controls besideDeadline = {};
    Picture amounts;
    Controls followUp;
    Controls belowRemarks = {};
    bool copiesResources = false;  ///< From its course, once the timetable is made.
  };

  // The callbacks registered here hold this, so the form must stay where it was built until run
  // has ended. Of parts, only copiesResources is kept; the rest is used up while the tabs are
  // built.
  ProgrammeForm(const std::string& id, const Parts& parts)
      : FullForm(
            PCR, {.id = id, .caption = "Registro de Programación de Cursos", .help = "Co4:FrmPCR"}),
        copiesResources_(parts.copiesResources) {
    okButton.text("&Aceptar");
    tab("General", {
                       display("Programacion :", PCR.CNSPCR, "@s20"),
                       parts.course,
                       beside({placeAndDates(parts), moneyAndFollowUp(parts)}),
                   });
    tab("Observaciones", preceded(textBox("Ob:servacion :", PCR.OBSERVACION).tip("Observaciones"),
                             parts.belowRemarks));

    onInsert(primeNewProgramme);
    // The order is checked only if one of the two dates was changed, so a stored programme whose
    // dates are out of order can still be saved after an edit to another field.
    beforeSave([this] { return !datesChanged() || datesAreInOrder(); });
    // Whoever calls the form, a saved programme gets the rows that follow from it.
    ask([this] { return askAboutWhatFollows(); });
    // Works in a pair with the ask above: the questions are put first and their answers kept in
    // members, so that the write itself does not have to wait for the user.
    withTheWrite([this] { writeWhatFollows(); });
    calendar(PCR.FECHAINI, "?Button6");
    calendar(PCR.FECHAFINAL, "?Button7");
    lookup(PCR.INSTITUCION, "?CallLookup:2", ITT.ITTLLAVE, CO4::BRWITT)
        .prime(primeClassroom)
        .then(takeClassroomAndCity);
    lookup(PCR.CIUDAD, "?CallLookup:4", CIU.CIULLAVE, COMUN::BRWCIU);
    lookup(PCR.PROFESOR, "?CallLookup:3", PFE.PFELLAVE, CO4::BRWPFE);
    lookup(PCR.PRESUPUESTO, "?CallLookup", PGC.PGCLLAVE, CO4::BRWPGC);
    describe(PFE.PFELLAVE, {PCR.PROFESOR});
    // The name is put together from PFE, so the teacher's row has to be described first, by the
    // line above.
    describe([this] { teacher_ = trim(joinedName(PFE.APELLIDOS, PFE.NOMBRES)); });
  }

 private:
  bool datesChanged() const { return changedHere(PCR.FECHAINI) || changedHere(PCR.FECHAFINAL); }

  /// The questions are about the rows as they are stored, under the course with which the
  /// programme was read; what is written follows the programme as it is saved. A timetable that is
  /// kept must lie within the new dates, and a save that they refuse asks nothing more; the save
  /// looks at the classes again in its transaction.
  bool askAboutWhatFollows() {
    if (request() == Request::Delete) return true;
    // The next steps overwrite PCR.CURSO and CUR.CURSO for the sake of the questions. These guards
    // put both records back on the way out, so the save still gets what the user typed.
    const KeptRecord typed(PCR);
    const KeptRecord course(CUR);
    // If the user changed the course from A to B, the questions are asked under A, taken from the
    // record as received. writeWhatFollows later runs with B in PCR.
    if (request() == Request::Change) PCR.CURSO = textOf(PCR.project(received(), {&PCR.CURSO})[0]);
    CUR.CURSO = PCR.CURSO;
    makesTimetable_ = timetable_.ask();
    // No result is read here, so a refusal has to leave this method by an exception, and the
    // question about resources is then not reached. The check is skipped when the timetable is
    // made anew and when the programme is being inserted.
    if (!makesTimetable_ && request() == Request::Change) requireChildren(PCR, received());
    resources_ = copiesResources_ ? courseResourceCopies().ask() : GeneratedRows::Consent::Withheld;
    return true;
  }

  void writeWhatFollows() const {
    // Needs its own test for a delete: askAboutWhatFollows returns early in that case without
    // setting the answers, so the members may still hold earlier ones.
    if (request() == Request::Delete) return;
    const KeptRecord course(CUR);
    // CUR is set again because the guard in askAboutWhatFollows has restored it since. The
    // timetable is written before the resources.
    CUR.CURSO = PCR.CURSO;
    if (makesTimetable_) timetable_.write();
    if (resources_ != GeneratedRows::Consent::Withheld)
      courseResourceCopies().replace(resources_, copyMissingResources);
  }

  /// A first day moved past the last one is caught at OK.
  bool datesAreInOrder() {
    if (endIsNotBeforeStart()) return true;
    focus((*this)[PCR.FECHAFINAL]);
    return false;
  }

  // rest is taken by value, so the caller's Parts stay unchanged. An empty rest is fine and gives
  // a list of just the first control, as for the deadline in the full form.
  static Controls preceded(const Control& first, Controls rest) {
    rest.insert(rest.begin(), first);
    return rest;
  }

  // Not static, unlike moneyAndFollowUp, because it shows teacher_. It is called from the
  // constructor's body, when that member already exists. The classroom is read-only, as it is
  // filled in by the institution's lookup.
  Control placeAndDates(const Parts& parts) {
    return stack({
        group("Lugar y profesor",
            {
                row({entry("Institucion :", PCR.INSTITUCION, "@s5").tip("Código de la institución"),
                    lookupButton("?CallLookup:2"),
                    entry("Aula :", PCR.AULA, "@s8").tip("AULA").readOnly()}),
                row({entry("Ciudad :", PCR.CIUDAD, "@s5")
                         .status("Ciudad")
                         .tip("Código de la Ciudad"),
                    lookupButton("?CallLookup:4")}),
                row({entry("Profesor :", PCR.PROFESOR, "@s12")
                         .tip("Conferencista que va a dictar el curso"),
                    lookupButton("?CallLookup:3"), display(teacher_, "@s30")}),
            }),
        group("Fechas y participantes",
            {
                row({entry("Fecha Inicial :", PCR.FECHAINI, "@d6.").tip("Fecha inicial del curso"),
                    calendarButton("?Button6")}),
                row({entry("Fecha Final :", PCR.FECHAFINAL, "@D6.")
                         .tip("Fecha que termina el curso")
                         .check(endIsNotBeforeStart),
                    calendarButton("?Button7")}),
                dropList("Categoria de Alumnos :", PCR.CATEGORIAAL,
                    "Empleados|Solicitantes|Beneficiarios|Cualquiera")
                    .tip("Categoria de Alumnos"),
                entry("Horas por Dia :", PCR.HORSDIA, "@n3").tip("Horas por Dia"),
                row(preceded(entry("Fecha Limite de Inscripcion :", PCR.FLIMITEINSCRIP, "@d6."),
                    parts.besideDeadline)),
                entry("Maximo de Participantes :", PCR.MAXPARTCPTES, "@n6")
                    .tip("Maximo de Participantes"),
            }),
    });
  }

  static Control moneyAndFollowUp(const Parts& parts) {
    return stack({
        group("Valores y horas",
            {
                entry("Valor Matricula :", PCR.VLRMATRICULA, "@n-13.2")
                    .tip("Valor de la matricula"),
                entry("Valor Presupestado :", PCR.VLR_PRSP, parts.amounts)
                    .tip("Valor Presupestado"),
                entry("Valor Real :", PCR.VLR_REAL, parts.amounts).tip("Valor Real"),
                entry("Horas Presupuestadas :", PCR.HRS_PRSP, "@n10.2").tip("Horas Presupuestadas"),
                entry("Horas Reales :", PCR.HRS_REAL, "@n10.2").tip("Horas Real"),
                row({entry("Presupuesto :", PCR.PRESUPUESTO, "@s12"), lookupButton("?CallLookup")}),
            }),
        group("Seguimiento", parts.followUp),
    });
  }

  Text teacher_{"LOC:NOMBREPROFESOR", 30};
  bool copiesResources_;
  TimetableGeneration timetable_;
  // This answer and resources_ carry the user's choices from askAboutWhatFollows to
  // writeWhatFollows. The initial values stand for writing nothing.
  bool makesTimetable_ = false;
  GeneratedRows::Consent resources_ = GeneratedRows::Consent::Withheld;
};

Control evaluatesCompetencies(std::string text) {
  return checkBox(std::move(text), PCR.REQ_HAB).tip("Evalua Habilidades");
}

/// The code comes from the table of MTD named by the system variable that has the field's name.
/// A variable that names no table hides the button, but the code is still checked.
void classify(LightForm& form, Text& code, const std::string& buttonName, const char* description) {
  // Both callbacks outlive this call, so they share the string through a shared_ptr: it is filled
  // when the form opens and read when the lookup asks for its table. form and code are held by
  // reference, and description as a bare pointer, so all three must last as long as the form runs.
  const auto index = std::make_shared<std::string>();
  form.onOpen([=, &form, &code] {
    *index = systemVariable(code.name(), description, code.name());
    form[buttonName].show(!index->empty());
  });
  form.lookupInCodeTable(code, buttonName, [index] { return *index; });
}

}  // namespace

// Here the course can be chosen, so its lookup and the two classified fields are wired up after
// construction. Each is tied to its button by name: the "?CallLookup:6" given to classify has to
// match the lookupButton in followUp.
void TQCO4::FRMPCR() {
  ProgrammeForm form(kProgrammeFormId,
      {.course = row({entry("Curso :", PCR.CURSO, "@s20").tip("Codigo del Curso").required(),
           lookupButton("?CallLookup:5"), display(CUR.DESCRIPCION, "@s100")}),
          .amounts = "@n16.2",
          .followUp =
              {
                  evaluatesCompetencies("Evalua Competencias ?"),
                  row({lookupButton("?CallLookup:6"),
                      entry("Dirigida a :", PCR.DIRIGIDAA, "@s20").tip("Dirigida a")}),
                  row({entry("Metodo de Seguimiento :", PCR.METODOSGTO, "@s20")
                           .tip("Metodo de Seguimiento"),
                      lookupButton("?CallLookup:7")}),
                  dropList("Estado :", PCR.ESTADO, "Cerrado|Abierto").otherwise(1),
              },
          .belowRemarks =
              {
                  entry("Programa :", PCR.PROGRAMA, "@s20").tip("Programa").readOnly(),
                  dropList(
                      "Tipo de Programa", PCR.TPPROGRAMA, "Formacion|#F|Entrenamiento|#E|Otro|#O"),
              },
          .copiesResources = true});
  form.lookup(PCR.CURSO, "?CallLookup:5", CUR.CURLLAVE, BRWCURSP);
  classify(form, PCR.DIRIGIDAA, "?CallLookup:6", "Tabla de a quien se dirigue un Curso");
  classify(form, PCR.METODOSGTO, "?CallLookup:7", "Tabla de seguimientos de Cursos");
  form.rightsOrder({"?PCR:CURSO", "?CallLookup:5", "?PCR:INSTITUCION", "?CallLookup:2", "?PCR:AULA",
      "?PCR:CIUDAD", "?CallLookup:4", "?PCR:PROFESOR", "?CallLookup:3", "?PCR:FECHAINI", "?Button6",
      "?PCR:FECHAFINAL", "?Button7", "?PCR:HORSDIA", "?PCR:FLIMITEINSCRIP", "?PCR:MAXPARTCPTES",
      "?PCR:VLRMATRICULA", "?PCR:VLR_PRSP", "?PCR:VLR_REAL", "?PCR:HRS_PRSP", "?PCR:HRS_REAL",
      "?PCR:PRESUPUESTO", "?CallLookup", "?CallLookup:6"});
  form.run();
}

// The course is shown but cannot be edited. copiesResources keeps its default of false, so
// resources_ stays Withheld and no resources are asked about or copied, while the question about
// the timetable is still put.
void CO4::FRMPCRCUR() {
  ProgrammeForm form("Co4:FrmPCRCUR",
      {.course = row({display("Curso :", PCR.CURSO, "@s20"), display(CUR.DESCRIPCION, "@s100")}),
          .besideDeadline = {calendarButton("?Button10")},
          .amounts = "@n10.2",
          .followUp = {evaluatesCompetencies("Evalua Competencias")}});
  // The course list leaves its course current, and a programme is always of a course.
  form.belongsTo(PCR.toCUR);
  form.describe(CUR.CURLLAVE, {PCR.CURSO});
  // Ties the deadline to the button passed in besideDeadline; the two names must match. The full
  // form has no such button.
  form.calendar(PCR.FLIMITEINSCRIP, "?Button10");
  form.run();
}
