// The programme window, and its twin for enquiry.

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "programming/programme_form.h"
#include "skeleton/attendance.h"
#include "skeleton/list.h"
#include "skeleton/persons.h"
#include "skeleton/programme_rows.h"
#include "skeleton/set_work.h"
#include "tqco4/participants.h"
#include "tqco4/programming.h"

using namespace tq;

namespace {

/// Programmes, with the participants, the timetable and the resources of the highlighted one.
class ProgrammeLists : public ListWindow {
 public:
  enum class Use { Work, Enquiry };

  ProgrammeLists(const std::string& id, const std::string& caption, Use use)
      : ListWindow({.id = id, .caption = caption, .help = "Co4:BrwCUR"}) {
    listProgrammes(use);
    listResources(use);
    listTimetable();
    listParticipants();
    for (Browse& each : lists()) each.status("Browsing Records");
  }

  Browse& programmes = list("?BROWSE:1", PCR);
  Browse& resources = list("?LIST", PCRR).childOf(programmes, {PCRR.CURSO, PCRR.CNSPCR});
  Browse& timetable = list("?LIST:2", HCU).childOf(programmes, {HCU.CURSO, HCU.CNSPCR});
  Browse& participants = list("?LIST:3", EHC).childOf(programmes, {EHC.CURSO, EHC.CNSPCR});

  /// The attendance lists are opened without a request, and have rights of their own. Marking is
  /// changing: a user without the right to change here only looks at the marks.
  Control attendanceButton(const Procedure& attendance) {
    return button("?Button16", "Asistencia", "calendar").onPress([=, this] {
      callWith(!mayWrite() || !rights().modify ? Request::View : Request::None, attendance);
      reload();
    });
  }

 protected:
  /// The programmes take the whole width. Below them the participants have the larger half, and
  /// the timetable stands over the resources, so that their descriptions have room.
  void build() override {
    layout({programmes.pane().weight(2),
        beside({participants.pane("?SHEET4").weight(3),
                   stack({timetable.pane("?SHEET3"), resources.pane("?SHEET2")}).weight(2)})
            .weight(3)});
  }

 private:
  void listProgrammes(Use use) {
    const bool enquiry = use == Use::Enquiry;
    programmes.lookUp(CUR.CURLLAVE, {PCR.CURSO})
        .columns({
            column("Curso", PCR.CURSO, "@s20").redWhen([] { return PCR.ESTADO == "C"; }),
            column("Descripcion", CUR.DESCRIPCION, "@s100"),
            column("Programacion", PCR.CNSPCR, "@s20"),
            column("Inicial", PCR.FECHAINI, "@d6.").under("Fechas"),
            column("Final", PCR.FECHAFINAL, "@D6.").under("Fechas"),
            column("Horas por Dia", PCR.HORSDIA, "@n3").leftAligned(),
            column("Maximo de Participantes", PCR.MAXPARTCPTES, "@n6"),
            column("Fecha Limite de Inscripcion :", PCR.FLIMITEINSCRIP, "@d6."),
            column(enquiry ? "Evalua Competencias" : "Evalua Competencia", PCR.REQ_HAB, "@n1")
                .leftAligned(),
            column("Estado", PCR.ESTADO, "@s1"),
            column("Institucion", PCR.INSTITUCION, "@s5"),
            column("Aula", PCR.AULA, "@s8"),
            column("Profesor", PCR.PROFESOR, "@s20"),
        })
        .tab("Por Curso", PCR.PCRLLAVE,
            {locator("Curso :", PCR.CURSO, "@s20").tip("Codigo del Curso")})
        .tab("Por Programacion", PCR.PCRLLAVE1,
            {locator("Programacion :", PCR.CNSPCR, "@s20").tip("Cns")})
        .selectable();
    // Spelt as in the indexes that serve it.
    if (!enquiry) programmes.filter("upper(rtrim(A.ESTADO)) = " + FNSQLFMT("A"));
  }

  void listResources(Use use) {
    std::vector<Column> columns{
        column("Recurso", PCRR.RECURSO, "@s20"),
        column("Descripcion", PCRR.DESCRIPCION, "@s100"),
        column("Cantidad", PCRR.CANTIDAD, "@n6").leftAligned(),
    };
    if (use == Use::Work)
      columns.push_back(column("Digitado Manualmente ?", PCRR.INDMANUAL, "@s1"));
    resources.columns(columns).tab("Recursos", PCRR.PCRRLLAVE);
  }

  void listTimetable() {
    timetable
        .columns({
            column("Fecha Inicial", HCU.FECHAINI, "@d6."),
            column("Inicial", HCU.HORAINI, "@t1").under("Horas"),
            column("Final", HCU.HORAFIN, "@t1").under("Horas"),
            column("Cns", HCU.CNSHCU, "@s20"),
        })
        .tab("Horarios", HCU.HCULLAVE);
  }

  void listParticipants() {
    participants.onRow([this] { name_ = personName(personOf(EHC)); })
        .columns({
            column("Documento de Identidad", EHC.DOCTO_IDENT, "@s20"),
            column("Apellidos Nombre", name_, "@s30"),
            column("Categoria de Alumnos", EHC.CATEGORIAAL, "@s20"),
            column("Tipo :", EHC.TIPOMATRICULA, "@s20"),
            column("Cns", EHC.CNSCURN, "@s20"),
            column("Grupo Familiar", EHC.GRP_FML, "@s2"),
            column("Empleado", EHC.EMPLEADO, "@s20"),
        })
        .tab("Participantes", EHC.EHCLLAVE);
  }

  Text name_{"LOC:NOMBRE", 30};
};

// Deleting a programme with all its rows.

bool programmeIsOpen() { return PCR.ESTADO == "A"; }

/// Evaluation answers outlive their programme.
void deleteWholeProgramme() {
  if (!programmeIsOpen()) {
    message("Programacion Cerrada No se Borra", "Proceso no Continuado", Icon::Information);
    return;
  }
  if (!confirmed("Borra Programacion - Ok Continua ?", "Programacion de Cursos",
          "Programacion No Borrada"))
    return;
  allOrStop([] {
    // Another workstation may have closed it since the question was asked.
    if (!PCR.PCRLLAVE.fetch()) throw sql::Error(sql::Fault::RemovedElsewhere);
    if (!programmeIsOpen()) throw sql::Error(sql::Fault::ChangedElsewhere);
    for (Table* table : std::initializer_list<Table*>{&EHCU, &PCRR, &HCU, &EHC}) {
      deleteWhere(*table, ofProgramme(*table));
    }
    PCR.erase();
  });
}

/// It deletes more than the programme list's own delete, so it asks no less: that delete must be
/// there, and its form must let the user in and stay open.
Control deleteWholeButton(ProgrammeLists& window, const bool& formAdmitsUser) {
  return button("?Button17", "Borrar Programacion", "b.ico")
      .tip("Borra la programación con sus participantes, asistencia, horarios y recursos")
      .enabledWhen([&window, &formAdmitsUser] {
        return formAdmitsUser && window.mayWrite() && window.programmes.deleteButton.isAvailable();
      })
      .onPress([&window] {
        // The list may be older than what another workstation has done to the programme.
        if (!PCR.PCRLLAVE.fetch()) {
          window.reload();
          throw sql::Error(sql::Fault::RemovedElsewhere);
        }
        deleteWholeProgramme();
        window.reload();
      });
}

}  // namespace

void TQCO4::BRWPCR() {
  ProgrammeLists window("Tqco4:BrwPCR", "Programacion de Cursos ", ProgrammeLists::Use::Work);
  bool formAdmitsUser = false;
  window.onOpen([&] { formAdmitsUser = formAdmits(kProgrammeFormId, PCR); });

  // The form makes the programme's timetable and resources itself.
  window.programmes.editedBy(FRMPCR, ":3")
      .buttonsAfterTabs()
      .tool(deleteWholeButton(window, formAdmitsUser));
  window.resources.editedBy(FRMPCRR, "");
  window.timetable.editedBy(CO4::FRMHCU, ":2");
  window.participants.tool(
      window.attendanceButton(BRWEHCU).tip("Asistencia del día resaltado en los horarios"));
  window.participants.editedBy(TQCO4::FRMEHC, ":4");
  window.rightsOrder({"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Button16", "?Insert:2",
      "?Change:2", "?Delete:2", "?PCR:CURSO", "?PCR:CNSPCR", "?Button17", "?Insert", "?Change",
      "?Delete", "?Close", "?Help"});
  window.run();
}

void TQCO4::SLCPCR() {
  ProgrammeLists window(
      "Tqco4:SlcPCR", "Consultar Programacion de Cursos", ProgrammeLists::Use::Enquiry);
  window.participants.tool(
      window.attendanceButton(SLCEHCU).tip("Asistencia del participante resaltado"));
  window.rightsOrder({"?Select:2", "?Button16"});
  window.run();
}
