// The descriptive indices: four catalogues in one table, told apart by a kind letter.

#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "platform/tqlq/tqlq.h"
#include "skeleton/form.h"
#include "skeleton/list.h"
#include "tqco4/evaluation.h"

using namespace tq;

namespace {

/// The catalogues that group people and trades look one way, those used in selection another.
enum class Use { Grouping, Selection };

// One catalogue's settings, read by both its list and its form. browseIndices recognises
// kSelectionQuestions by its address, so the instances below are handed on by reference; a copy
// would no longer be recognised.
struct Catalogue {
  // rowsOf filters on this letter and editIndex stores it in IDD.TIPO of a new row. Both must use
  // the same one, or a row just added would be missing from its own list.
  const char* kind;
  Use use;
  WindowIdentity list;
  FormIdentity form;
  // What the list calls to edit a row. It takes no parameters, so each catalogue needs a procedure
  // of its own: the FRMIDD ones at the end.
  void (*edit)();
  const char* objectivePrompt = nullptr;  ///< Null where the form does not ask for it.
  // Concerns the list alone. The form's field depends on objectivePrompt, so a catalogue may ask
  // for the value without showing it in the list, as E and P do.
  bool listsObjective = false;
  // Start of the row filter; rowsOf puts the formatted kind directly after it, so the spaces
  // belong to the SQL.
  const char* kindTest = " A.TIPO = ";
};

const Catalogue kForEmployees{
    .kind = "E",
    .use = Use::Grouping,
    .list = {"Tqco4:BrwIDD_e", "Consultar Indices Descriptivos para Empleados", "kpz:BrwIDD_e"},
    .form = {"Tqco4:FrmIDD_e", "Registro de Indices Descriptivos", "Kpz:FrmIDD_e",
        key::Ctrl + key::Grave},
    .edit = TQCO4::FRMIDD_E,
    .objectivePrompt = "Objetivo :",
};

const Catalogue kForTrades{
    .kind = "P",
    .use = Use::Grouping,
    .list = {"Tqco4:BrwIDD_p", "Consultar Indices Descriptivos para Oficios", "kpz:BrwIDD_p"},
    .form = {"Tqco4:FrmIDD_p", "Registro de Indices Descriptivos por Oficio", "Kpz:FrmIDD_p",
        key::Ctrl + key::Grave},
    .edit = TQCO4::FRMIDD_P,
    .objectivePrompt = "Tipo :",
};

// With no objectivePrompt the form leaves out the TIPOIND field, yet a new row still gets a value
// for it in editIndex.
const Catalogue kSelectionQuestions{
    .kind = "S",
    .use = Use::Selection,
    .list = {"Tqco4:BrwIDD_S", "Preguntas de Seleccion", "tqr:BrwIDD_S"},
    .form = {"Tqco4:frmIDD_S", "Registro de preguntas de Seleccion", "tqr:frmIDD_S",
        key::Ctrl + 'H'},
    .edit = TQCO4::FRMIDD_S,
};

const Catalogue kForSelection{
    .kind = "R",
    .use = Use::Selection,
    .list = {"Tqco4:BrwIDD_R", "Inidices Descriptivos para Seleccion ", "tqr:BrwIDD_S"},
    .form = {"Tqco4:frmIDD_R", "Inidices Descriptivos para Seleccion", "tqr:frmIDD_S",
        key::Ctrl + 'H'},
    .edit = TQCO4::FRMIDD_R,
    .objectivePrompt = "Tipo :",
    .listsObjective = true,
    .kindTest = " TIPO = ",
};

constexpr const char* kCodePrompt = "Indice Descriptivo :";
constexpr const char* kCodeTip = "Agrupación de Empleados";

// The lists.

/// The rows of a catalogue; with a trade, only those that are linked to it.
std::string rowsOf(const Catalogue& catalogue, std::string_view trade) {
  std::string ofKind = catalogue.kindTest + FNSQLFMT(catalogue.kind);
  if (isBlank(trade)) return ofKind;
  // Keeps a question if some OID row holds both the trade and the question's code. EXISTS yields
  // the question once even where OID links it twice; a join would repeat it. The clause calls the
  // outer row A, so a catalogue listed by trade needs that alias in its query.
  return ofKind + " AND EXISTS ( SELECT 1 FROM OID  WHERE OID.OFICIO = " + FNSQLFMT(clip(trade)) +
         " AND OID.IND_DESCR = A.IND_DESCR )  ";
}

/// The list of selection questions depends on a table of the wider system. When its query fails,
/// it stops with the driver's own words.
class FilterErrors final : public ErrorClass {
 public:
  // The driver's text, when there is one, replaces the outcome message. Any other exception, and
  // an sql::Error with a blank detail, goes to the shared manager; the pointer form of
  // dynamic_cast gives null for a foreign type instead of throwing.
  void report(const std::string& outcome, const std::exception& error) override {
    const auto* failure = dynamic_cast<const sql::Error*>(&error);
    if (failure != nullptr && !isBlank(failure->detail)) return stop(failure->detail);
    errorManager().report(outcome, error);
  }
};

void dressForSelection(ListWindow& window, Browse& list) {
  list.selectButton.text("&Seleccion")
      .icon("Seleccionar.ico")
      .tip("Elegir")
      .status("Select the Record");
  list.insertButton.tip("Insertar").status("Insert a Record");
  list.changeButton.tip("Cambiar").status("Change the Record");
  list.deleteButton.tip("Borrar").status("Delete the Record");
  window.footer({window.closeButton.text("&Salir").icon("Salir.ico").tip("Close Window")});
  window.rightsOrder({"?IDD:IND_DESCR"});
}

// A blank trade lists the whole catalogue with its edit buttons; a trade narrows the rows and
// hides those buttons.
void browseIndices(const Catalogue& catalogue, std::string_view trade = {}) {
  const bool grouping = catalogue.use == Use::Grouping;
  std::vector<Column> columns{
      column("Indice Descriptivo", IDD.IND_DESCR, "@s4"),
      column("Descripción", IDD.DESCRIPCION, "@s255"),
      column("Tipo", IDD.TIPO, "@s1"),
  };
  // Has to happen before the columns are moved into the list below.
  if (catalogue.listsObjective) columns.push_back(column("Objetivo", IDD.TIPOIND, "@s2"));

  // Declared before the window, which is given this object further down: locals are destroyed in
  // reverse order, so the handler outlives its user.
  FilterErrors filterErrors;
  ListWindow window(catalogue.list);
  Browse& list =
      window.list("?BROWSE:1", IDD)
          .filter(rowsOf(catalogue, trade))
          .columns(std::move(columns))
          .tab(grouping ? "Por Indice Descriptivo" : "Por Indice Descitptivo", IDD.IDDLLAVE,
              {locator(kCodePrompt, IDD.IND_DESCR, "@s4").capitals().tip(kCodeTip)})
          .selectable()
          .editedBy(catalogue.edit, grouping ? ":3" : ":4")
          .status(grouping ? "Browsing Records" : "Brw de IDD file");
  if (!grouping) dressForSelection(window, list);
  // True for the S catalogue alone, the one whose filter can reach into OID.
  if (&catalogue == &kSelectionQuestions) window.setErrors(filterErrors);
  // A trade's questions are only chosen. A hidden button takes its key and the menu with it.
  for (const Control& action : {list.insertButton, list.changeButton, list.deleteButton}) {
    // The braces copy the buttons, so this relies on a copy of a control still acting on the same
    // button.
    action.show(isBlank(trade));
  }
  // The kind completes the key of the row that a caller wants highlighted.
  window.onOpen([&] { IDD.TIPO = catalogue.kind; });
  // The window holds references to locals of this function, so its whole life has to fall within
  // this call.
  window.run();
}

// The forms.

void dressForSelection(LightForm& form) {
  // When there is no message for the request, the caption from the catalogue stays.
  const std::string action = form.actionMessage("Record Will Be Added", "Record Will Be Changed");
  if (!action.empty()) form.setCaption(action);
  form.confirmCancel();
  form.footer({form.okButton.text("&OK").tip("Accept data and close the window"),
                  form.closeButton.text("&Cancelar").tip("Cancel operation")},
      form.okButton);
}

void editIndex(const Catalogue& catalogue) {
  const bool grouping = catalogue.use == Use::Grouping;
  LightForm form(IDD, catalogue.form);
  // Locks the code and the drop list of a selection form opened for viewing. For a grouping form
  // it is false whatever the request.
  const bool locked = !grouping && form.request() == Request::View;

  const Control code =
      entry(kCodePrompt, IDD.IND_DESCR, "@s4").capitals().required().readOnly(locked).tip(kCodeTip);
  // Grouping forms put the description in capitals; selection forms keep it as typed and show the
  // kind beside the code.
  Controls fields =
      grouping
          ? Controls{code, entry("Descripción:", IDD.DESCRIPCION, "@s255").capitals().required()}
          : Controls{row({code, display("Tipo :", IDD.TIPO, "@s1")}),
                textBox("Descripción:", IDD.DESCRIPCION).required()};
  if (catalogue.objectivePrompt != nullptr) {
    // Each choice is a shown text followed by its stored code after '#': picking Especifico puts
    // "Es" in TIPOIND.
    fields.push_back(dropList(catalogue.objectivePrompt, IDD.TIPOIND,
        "No Aplica|#No|Organizacional|#Or|Especifico|#Es|Individual|#In|Otro|#Ot")
                         .enable(!locked)
                         .tip("Tipo"));
  }
  form.tab(grouping ? "General" : "&1) General", std::move(fields));
  if (!grouping) dressForSelection(form);
  // The kind can't be typed in either sort of form, so a new row gets it here. "No" is the code of
  // No Aplica, the choice a new row starts with.
  form.onInsert([&] {
    IDD.TIPO = catalogue.kind;
    IDD.TIPOIND = "No";
  });
  form.run();
}

}  // namespace

void TQCO4::BRWIDD_E() { browseIndices(kForEmployees); }
void TQCO4::BRWIDD_P() { browseIndices(kForTrades); }
// The one entry that passes a trade on; rowsOf treats a blank code as no trade.
void TQCO4::BRWIDD_S(std::string_view tradeCode) { browseIndices(kSelectionQuestions, tradeCode); }
void TQCO4::BRWIDD_R() { browseIndices(kForSelection); }

// These match the signature of Catalogue::edit and close the circle: a list calls its form through
// the catalogue, and the form finds the same catalogue again here.
void TQCO4::FRMIDD_E() { editIndex(kForEmployees); }
void TQCO4::FRMIDD_P() { editIndex(kForTrades); }
void TQCO4::FRMIDD_S() { editIndex(kSelectionQuestions); }
void TQCO4::FRMIDD_R() { editIndex(kForSelection); }
