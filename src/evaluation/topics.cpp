// Evaluation topics, their questions and the values allowed as answers.

#include <algorithm>

#include "platform/dv55/globals.h"
#include "platform/runtime/text.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/evaluation.h"

using namespace tq;

namespace {

constexpr const char* kFormHelp = "Co2:FrmMND";
// Pairs of a shown text and its stored code, the code marked by '#'. The drop list in FRMCEVO and
// evaluatorTitle both read this string, so an evaluator added here appears in both. A text must
// stand directly before its code.
constexpr std::string_view kEvaluators = "Jefe Inmediato|#J|Gestion Humana|#G|Empleado|#E";

/// The text under which the topic form offers an evaluator; blank for an unknown code.
std::string evaluatorTitle(const std::string& code) {
  // Texts land on even positions and codes on odd ones. For "g" the search is for "#G", found at
  // position 3, and the entry before it, "Gestion Humana", is the title.
  const std::vector<std::string> entries = split(kEvaluators, '|');
  const auto found = std::find(entries.begin(), entries.end(), "#" + upper(code));
  // Stepping back is valid because the first entry is a text without '#', so a match is never at
  // begin(). An empty code searches for a bare "#", which matches nothing, and gives a blank
  // title.
  return found == entries.end() ? "" : *std::prev(found);
}

// Filled by position in the calls below; leaving out the third value leaves onlyKind null and so
// gives the window that maintains topics.
struct TopicWindow {
  const char* id;
  const char* caption;
  /// A window that keeps to one kind of topic only selects; the one that shows all maintains them.
  const char* onlyKind = nullptr;
};

// Shows three lists in a chain: topics, the questions of the current topic and the values of the
// current question. The variant decides whether they can be edited.
void browseTopics(const TopicWindow& variant) {
  // The title is no field of CEVO, so onRow works it out for a row and the column shows this
  // variable. It is declared before the window because the list keeps using it while the window
  // lives.
  Text evaluator("LOC:TPEVALUADOS", 35);
  ListWindow window({.id = variant.id, .caption = variant.caption, .help = "Tqev:BrwFTE"});
  Browse& topics =
      window.list("?BROWSE:1", CEVO)
          .onRow([&] { evaluator = evaluatorTitle(CEVO.TPEVALUADOR.text()); })
          .columns({
              column("Topico", CEVO.ORDINAL, "@s20"),
              column("Descripción", CEVO.DESCRIPCION, "@s60"),
              column("Tipo de Evaluador", CEVO.TPEVALUADOR, "@s1").under("Tipo de Evaluador"),
              column("Descripcion", evaluator, "@s35").under("Tipo de Evaluador"),
              column("Evaluacion de", CEVO.TPEVALUACION, "@s1"),
              column("Ponderador", CEVO.PONDERADOR, "@n10.2"),
              column("Compañía", CEVO.CDGCIA, "@s2"),
          })
          .tab("Por Topico", CEVO.CEVOLLAVE, {locator("Topico :", CEVO.ORDINAL, "@s20")})
          .tab("Por Descripcion", CEVO.CEVOLLAVE1,
              {locator("Descripción:", CEVO.DESCRIPCION, "@s60")})
          .selectable();
  Browse& questions = window.list("?BROWSE:2", CEVP)
                          .childOf(topics, {CEVP.ORDINAL})
                          .columns({
                              column("Pregunta", CEVP.PREGUNTA, "@s20"),
                              column("Descripción", CEVP.DESCRIPCION, "@s255"),
                              column("Topico", CEVP.ORDINAL, "@s20"),
                          })
                          .tab("Por Pregunta", CEVP.CEVPLLAVE)
                          .status("Browsing Records");
  // Linked by topic and question together, so that two topics may each have a question 1 without
  // sharing its values.
  Browse& values = window.list("?BROWSE:3", CEVV)
                       .childOf(questions, {CEVV.ORDINAL, CEVV.PREGUNTA})
                       .columns({
                           column("Código", CEVV.COD_VALOR, "@s2"),
                           column("Descripción", CEVV.DESCRIPCION, "@s100"),
                           column("Valor", CEVV.CEVVVALOR, "@n7.3"),
                       })
                       .tab("Por Valores Permitidos", CEVV.CEVVLLAVE)
                       .status("Browsing Records");

  // A selecting window shows topics of one kind, and none of its three lists is given a form.
  // Questions and values need no limit of their own, since they follow the topic.
  if (variant.onlyKind != nullptr) {
    topics.limitTo(CEVO.TPEVALUACION, variant.onlyKind);
  } else {
    // The suffix tells the buttons of the three lists apart; the topics, being first, have none.
    topics.editedBy(TQCO4::FRMCEVO, "");
    questions.editedBy(TQCO4::FRMCEVP, ":2");
    values.editedBy(TQCO4::FRMCEVV, ":3");
    // These names carry the suffixes given just above, such as "?Insert:2" for questions, so the
    // two must change together.
    window.rightsOrder({"?Select:2", "?CEVO:ORDINAL", "?CEVO:DESCRIPCION", "?Close", "?Help",
        "?Insert:2", "?Change:2", "?Delete:2", "?Insert:3", "?Change:3", "?Delete:3"});
  }
  topics.selectButton.tip("Select the Record");
  window.closeButton.text("&Salir").icon("Salir.ico").tip("Close Window");
  window.helpButton.text("&Ayuda").icon("WAHELP.ICO").tip("See Help Window");
  // The topics get 4 parts against 3 for the pair below them; within the pair, questions get 3
  // parts against 2 for values.
  window.layout({topics.pane().weight(4),
      beside({questions.pane("?SHEET2").weight(3), values.pane("?SHEET3").weight(2)}).weight(3)});
  window.run();
}

}  // namespace

void TQCO4::BRWCEVO() { browseTopics({"Tqco4:BrwCEVO", "Topico de Evaluacion de Capacitacion"}); }

// "C" is the code that FRMCEVO stores for Curso in TPEVALUACION.
void TQCO4::SLCCEVOC() {
  browseTopics({"Tqco4:SlcCEVOc", "Topico de Evaluacion de Capacitacio para Cursos", "C"});
}

// "P" is the code that FRMCEVO stores for Programa.
void TQCO4::SLCCEVOP() {
  browseTopics({"Tqco4:SlcCEVOp", "Topico de Evaluacion de Capacitacio para Programas", "P"});
}

void TQCO4::FRMCEVO() {
  LightForm form(
      CEVO, {.id = "Tqco4:FrmCEVO", .caption = "Registro de Topicos", .help = kFormHelp});
  form.tab("General",
      {
          entry("Topico :", CEVO.ORDINAL, "@s20").required().tip("Consecutivo"),
          entry("Descripción :", CEVO.DESCRIPCION, "@s60").tip("Descripción"),
          dropList("Tipo de Evaluador :", CEVO.TPEVALUADOR, kEvaluators).tip("Tipo de Evaluador"),
          dropList("Evaluacion de :", CEVO.TPEVALUACION, "Programa|#P|Curso|#C"),
          entry("Ponderador :", CEVO.PONDERADOR, "@n10.2").tip("Peso dentro del Proceso"),
      });
  // The user can change these starting values in the form, except CDGCIA, which has no field
  // there: a new topic takes the company in GLO::CIAUSR. "E" and "P" must be codes that the two
  // drop lists offer.
  form.onInsert([] {
    CEVO.CDGCIA = GLO::CIAUSR;
    CEVO.TPEVALUADOR = "E";
    CEVO.TPEVALUACION = "P";
    CEVO.PONDERADOR = 100;
  });
  form.run();
}

void TQCO4::FRMCEVP() {
  LightForm form(CEVP,
      {.id = "Tqco4:FrmCEVP", .caption = "Registro de Preguntas de Evaluacion", .help = kFormHelp});
  // Read from the current CEVO record, not from the question being edited, so the form counts on
  // the topic list having left the right topic there.
  form.heading({row({display("Topico :", CEVO.ORDINAL, "@s20"), display(CEVO.DESCRIPCION, "@s60"),
      display(CEVO.TPEVALUADOR, "@s1")})});
  form.tab("General",
      {
          entry("Pregunta :", CEVP.PREGUNTA, "@s20").required().status("Limite").tip("Grado "),
          textBox("Texto :", CEVP.DESCRIPCION)
              .required()
              .status("texto de la Pregunta")
              .tip("Descripcion "),
      });
  // The topic is shown in the heading but not entered, so the link is copied here. Without it the
  // new question would not appear under its topic, because the question list is joined on this
  // field.
  form.onInsert([] { CEVP.ORDINAL = CEVO.ORDINAL; });
  form.setStatus(form.actionMessage("Pregunta nueva", "Cambio de la pregunta"));
  form.run();
}

void TQCO4::FRMCEVV() {
  LightForm form(CEVV, {.id = "Tqco4:FrmCEVV", .caption = "Valores Permitidos", .help = kFormHelp});
  // Both parents are shown from their current records, the topic in the first row and the question
  // in the second.
  form.heading({
      row({display(CEVO.ORDINAL, "@s20"), display(CEVO.DESCRIPCION, "@s60")}),
      row({display(CEVP.PREGUNTA, "@s20"), display(CEVP.DESCRIPCION, "@s255")}),
  });
  form.tab("General", {
                          entry("Código :", CEVV.COD_VALOR, "@s2").required().status("Código"),
                          entry("Descripción :", CEVV.DESCRIPCION, "@s100")
                              .capitals()
                              .required()
                              .status("Descripción"),
                          entry("Valor :", CEVV.CEVVVALOR, "@n7.3").status("Valor"),
                      });
  // The value needs both parts of its parent's key, the same two that the list of values is joined
  // on. They come from the current records, so this form depends on the topic and the question
  // selected when it opens.
  form.onInsert([] {
    CEVV.ORDINAL = CEVO.ORDINAL;
    CEVV.PREGUNTA = CEVP.PREGUNTA;
  });
  form.run();
}
