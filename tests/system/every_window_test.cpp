// What holds for each window that the library exports, on the sample data.

#include <map>
#include <mutex>
#include <set>

#include "desktop/window_view.h"
#include "platform/dv55/globals.h"
#include "platform/qidu0/qidu0.h"
#include "platform/runtime/text.h"
#include "platform/tqco2/tqco2.h"
#include "platform/tqcomun/tqcomun.h"
#include "support/fixtures.h"
#include "support/offscreen.h"
#include "support/program.h"
#include "support/tour.h"

namespace tq::test {
namespace {

// A window of the library under the name that the tests know it by: namespace, one colon,
// procedure. The same spelling is the key of both maps below, is compared with the title that the
// front window reports, and must equal what the symbol listing of the library is turned into.
struct Exported {
  std::string name;
  void (*procedure)();

  // The name alone decides. "CO4:FRMHAB" is a form and gets opened to change a row; "CO4:BRWHAB"
  // and "CO4:SLCMND" are lists and are opened without a request. Tests that deal only with lists
  // use the same answer to pass over forms.
  bool isForm() const { return name.find(":FRM") != std::string::npos; }
};

// Drives nearly all the tests here. A window that the library exports but this table lacks fails
// the export test, and one without an entry in kValuesInOrder fails the layout test. An entry
// needs a plain function without parameters; where the procedure's own address will not do, as for
// BRWIDD_S, a lambda without captures makes the call.
const Exported kWindows[] = {
    {"TQCO4:BRWHABT", TQCO4::BRWHABT},
    {"TQCO4:FRMHABT", TQCO4::FRMHABT},
    {"TQCO4:BRWCURS", TQCO4::BRWCURS},
    {"TQCO4:BRWCURSP", TQCO4::BRWCURSP},
    {"TQCO4:BRWCURCHA", TQCO4::BRWCURCHA},
    {"TQCO4:BRWCHACUR", TQCO4::BRWCHACUR},
    {"TQCO4:BRWCHA", TQCO4::BRWCHA},
    {"TQCO4:FRMCURCHA", TQCO4::FRMCURCHA},
    {"TQCO4:BRWCURR", TQCO4::BRWCURR},
    {"TQCO4:FRMCURR", TQCO4::FRMCURR},
    {"CO4:BRWHAB", CO4::BRWHAB},
    {"CO4:FRMHAB", CO4::FRMHAB},
    {"CO4:BRWCUR", CO4::BRWCUR},
    {"CO4:FRMCUR", CO4::FRMCUR},
    {"CO4:FRMCHA", CO4::FRMCHA},
    {"TQCO4:BRWPCR", TQCO4::BRWPCR},
    {"TQCO4:SLCPCR", TQCO4::SLCPCR},
    {"TQCO4:FRMPCR", TQCO4::FRMPCR},
    {"TQCO4:FRMPCRR", TQCO4::FRMPCRR},
    {"CO4:FRMPCRCUR", CO4::FRMPCRCUR},
    {"CO4:FRMHCU", CO4::FRMHCU},
    {"CO4:BRWPGC", CO4::BRWPGC},
    {"CO4:FRMPGC", CO4::FRMPGC},
    {"CO4:FRMPGH", CO4::FRMPGH},
    {"TQCO4:FRMEHC", TQCO4::FRMEHC},
    {"TQCO4:BRWEHCU", TQCO4::BRWEHCU},
    {"TQCO4:FRMEHCU", TQCO4::FRMEHCU},
    {"TQCO4:SLCEHCU", TQCO4::SLCEHCU},
    {"TQCO4:SLCSOL", TQCO4::SLCSOL},
    {"TQCO4:SLCDEE", TQCO4::SLCDEE},
    {"TQCO4:SLCDEEEMP", TQCO4::SLCDEEEMP},
    {"TQCO4:BRWCURN", TQCO4::BRWCURN},
    {"TQCO4:SLCCURN", TQCO4::SLCCURN},
    {"TQCO4:SLCCURNCUR", TQCO4::SLCCURNCUR},
    {"TQCO4:BRWEHCS", TQCO4::BRWEHCS},
    {"TQCO4:FRMEHCS", TQCO4::FRMEHCS},
    {"TQCO4:FRMESRC", TQCO4::FRMESRC},
    {"CO4:FRMCURN", CO4::FRMCURN},
    {"CO4:BRWEHC", CO4::BRWEHC},
    {"CO4:FRMEHC", CO4::FRMEHC},
    {"CO4:BRWEHAO", CO4::BRWEHAO},
    {"CO4:FRMEHA", CO4::FRMEHA},
    {"CO4:BRWESR", CO4::BRWESR},
    {"CO4:FRMESR", CO4::FRMESR},
    {"TQCO4:BRWEPRX", TQCO4::BRWEPRX},
    {"TQCO4:FRMEPRX", TQCO4::FRMEPRX},
    {"TQCO4:SLCAXT", TQCO4::SLCAXT},
    {"TQCO4:BRWRFM", TQCO4::BRWRFM},
    {"TQCO4:FRMRFM", TQCO4::FRMRFM},
    {"CO4:BRWEPR", CO4::BRWEPR},
    {"CO4:FRMEPR", CO4::FRMEPR},
    {"CO4:BRWPFE", CO4::BRWPFE},
    {"CO4:FRMPFE", CO4::FRMPFE},
    {"CO4:BRWITT", CO4::BRWITT},
    {"CO4:FRMITT", CO4::FRMITT},
    {"CO4:FRMAUL", CO4::FRMAUL},
    {"CO4:BRWTET", CO4::BRWTET},
    {"CO4:FRMTET", CO4::FRMTET},
    {"CO4:BRWMND", CO4::BRWMND},
    {"CO4:FRMMND", CO4::FRMMND},
    {"CO4:FRMMNDC", CO4::FRMMNDC},
    {"CO4:SLCMND", CO4::SLCMND},
    {"CO4:SLCCHQ", CO4::SLCCHQ},
    {"TQCO4:BRWIDD_E", TQCO4::BRWIDD_E},
    {"TQCO4:BRWIDD_P", TQCO4::BRWIDD_P},
    {"TQCO4:BRWIDD_S", [] { TQCO4::BRWIDD_S(); }},
    {"TQCO4:BRWIDD_R", TQCO4::BRWIDD_R},
    {"TQCO4:FRMIDD_E", TQCO4::FRMIDD_E},
    {"TQCO4:FRMIDD_P", TQCO4::FRMIDD_P},
    {"TQCO4:FRMIDD_S", TQCO4::FRMIDD_S},
    {"TQCO4:FRMIDD_R", TQCO4::FRMIDD_R},
    {"TQCO4:BRWCEVO", TQCO4::BRWCEVO},
    {"TQCO4:SLCCEVOC", TQCO4::SLCCEVOC},
    {"TQCO4:SLCCEVOP", TQCO4::SLCCEVOP},
    {"TQCO4:FRMCEVO", TQCO4::FRMCEVO},
    {"TQCO4:FRMCEVP", TQCO4::FRMCEVP},
    {"TQCO4:FRMCEVV", TQCO4::FRMCEVV},
    {"TQCO4:BRWHEVQ", TQCO4::BRWHEVQ},
    {"TQCO4:FRMHEVQ", TQCO4::FRMHEVQ},
};

/// What each window shows or takes, in the order of its layout, headings first. A description or a
/// name shown for a code follows the code; the studies list starts with the search in force.
const std::map<std::string, std::string> kValuesInOrder = {
    {"TQCO4:BRWHABT", "?HABT:TIPOCOMP"},
    {"TQCO4:FRMHABT", "?HABT:TIPOCOMP ?HABT:DESCRIPCION ?HABT:PONDERADOR"},
    {"TQCO4:BRWCURS", "?CUR:CURSO"},
    {"TQCO4:BRWCURSP", "?CUR:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD"},
    {"TQCO4:BRWCURCHA", "?CUR:CURSO ?CHA:HABILIDAD"},
    {"TQCO4:BRWCHACUR", "?CHA:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD"},
    {"TQCO4:BRWCHA", "?HAB:HABILIDAD ?HAB:DESCRIPCION ?CHA:CURSO"},
    {"TQCO4:FRMCURCHA",
        "?CHA:HABILIDAD ?HAB:DESCRIPCION ?CHA:CURSO ?CUR:DESCRIPCION ?CHA:COBERTURA"},
    {"TQCO4:BRWCURR", "?CUR:CURSO ?CUR:DESCRIPCION"},
    {"TQCO4:FRMCURR", "?CUR:CURSO ?CUR:DESCRIPCION ?CURR:RECURSO ?CURR:DESCRIPCION ?CURR:CANTIDAD"},
    {"CO4:BRWHAB", "?HAB:HABILIDAD ?HAB:DESCRIPCION"},
    {"CO4:FRMHAB", "?HAB:HABILIDAD ?HAB:DESCRIPCION ?HAB:TIPOCOMP ?HABT:DESCRIPCION"},
    {"CO4:BRWCUR", "?CUR:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD"},
    {"CO4:FRMCUR", "?CUR:CURSO ?CUR:DESCRIPCION ?CUR:EDICION ?CUR:TPCURSO"},
    {"CO4:FRMCHA", "?CHA:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD ?HAB:DESCRIPCION ?CHA:COBERTURA"},
    {"TQCO4:BRWPCR", "?PCR:CURSO ?PCR:CNSPCR"},
    {"TQCO4:SLCPCR", "?PCR:CURSO ?PCR:CNSPCR"},
    {"TQCO4:FRMPCR",
        "?PCR:CNSPCR ?PCR:CURSO ?CUR:DESCRIPCION ?PCR:INSTITUCION ?PCR:AULA ?PCR:CIUDAD "
        "?PCR:PROFESOR ?LOC:NOMBREPROFESOR ?PCR:FECHAINI ?PCR:FECHAFINAL ?PCR:CATEGORIAAL "
        "?PCR:HORSDIA ?PCR:FLIMITEINSCRIP ?PCR:MAXPARTCPTES ?PCR:VLRMATRICULA ?PCR:VLR_PRSP "
        "?PCR:VLR_REAL ?PCR:HRS_PRSP ?PCR:HRS_REAL ?PCR:PRESUPUESTO ?PCR:REQ_HAB ?PCR:DIRIGIDAA "
        "?PCR:METODOSGTO ?PCR:ESTADO ?PCR:OBSERVACION ?PCR:PROGRAMA ?PCR:TPPROGRAMA"},
    {"TQCO4:FRMPCRR",
        "?PCRR:CNSPCR ?PCRR:CURSO ?PCRR:RECURSO ?PCRR:DESCRIPCION ?PCRR:CANTIDAD ?PCRR:INDMANUAL"},
    {"CO4:FRMPCRCUR",
        "?PCR:CNSPCR ?PCR:CURSO ?CUR:DESCRIPCION ?PCR:INSTITUCION ?PCR:AULA ?PCR:CIUDAD "
        "?PCR:PROFESOR ?LOC:NOMBREPROFESOR ?PCR:FECHAINI ?PCR:FECHAFINAL ?PCR:CATEGORIAAL "
        "?PCR:HORSDIA ?PCR:FLIMITEINSCRIP ?PCR:MAXPARTCPTES ?PCR:VLRMATRICULA ?PCR:VLR_PRSP "
        "?PCR:VLR_REAL ?PCR:HRS_PRSP ?PCR:HRS_REAL ?PCR:PRESUPUESTO ?PCR:REQ_HAB ?PCR:OBSERVACION"},
    {"CO4:FRMHCU", "?HCU:CNSPCR ?HCU:CURSO ?HCU:CNSHCU ?HCU:FECHAINI ?HCU:HORAINI ?HCU:HORAFIN"},
    {"CO4:BRWPGC", ""},
    {"CO4:FRMPGC",
        "?PGC:PRESUPUESTO ?PGC:DESCRIPCION ?PGC:FECHAINI ?PGC:FECHAFINAL ?PGC:VLR_PRSP "
        "?PGC:VLR_REAL ?PGC:HRS_PRSP ?PGC:HRS_REAL ?PGC:APLICAR"},
    {"CO4:FRMPGH",
        "?PGH:PRESUPUESTO ?PGC:DESCRIPCION ?PGC:APLICAR ?PGH:APLICADO ?LOC:NOMBRE ?PGH:VLR_PRSP "
        "?PGH:VLR_REAL ?PGH:HRS_PRSP ?PGH:HRS_REAL"},
    {"TQCO4:FRMEHC",
        "?EHC:CNSPCR ?EHC:CURSO ?CUR:DESCRIPCION ?CUR:EDICION ?EHC:HABILIDAD ?HAB:DESCRIPCION "
        "?EHC:TIPOMATRICULA ?EHC:CATEGORIAAL ?EHC:DOCTO_IDENT ?LOC:NOMBRE ?EHC:DURACION "
        "?EHC:VLR_TOTAL ?EHC:TP_VLRAUX ?EHC:VLR_AUX ?EHC:AUXILIO ?AXT:DESCRIPCION ?EHC:INSTITUCION "
        "?EHC:AULA ?EHC:FECHAREAL ?EHC:PROGRAMA ?EHC:TPPROGRAMA"},
    {"TQCO4:BRWEHCU", "?EHC:CURSO ?CUR:DESCRIPCION ?EHC:CNSPCR"},
    {"TQCO4:FRMEHCU",
        "?CUR:CURSO ?CUR:DESCRIPCION ?EHC:CNSPCR ?CUR:EDICION ?EHCU:DOCTO_IDENT ?LOC:NOMBRE "
        "?EHCU:FECHAINI ?EHCU:ASISTIO"},
    {"TQCO4:SLCEHCU", "?EHC:CURSO ?CUR:DESCRIPCION ?EHC:CNSPCR ?EHC:DOCTO_IDENT ?LOC:NOMBRE"},
    {"TQCO4:SLCSOL", "?SOL:APELLIDO ?SOL:DOCTO_IDENT"},
    {"TQCO4:SLCDEE", "?DEE:DOCTO_IDENT ?DEE:EMPLEADO"},
    {"TQCO4:SLCDEEEMP", "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?DEE:DOCTO_IDENT"},
    {"TQCO4:BRWCURN", "?LOC:NOMBRE ?CURN:DOCTO_IDENT ?CURN:CURSO"},
    {"TQCO4:SLCCURN", "?CURN:DOCTO_IDENT ?LOC:NOMBRE ?CURN:CURSO"},
    {"TQCO4:SLCCURNCUR", "?CURN:CURSO ?CUR:DESCRIPCION ?CURN:DOCTO_IDENT"},
    {"TQCO4:BRWEHCS", "?SOL:DOCTO_IDENT ?SOL:APELLIDO ?SOL:NOMBRE ?EHC:CURSO"},
    {"TQCO4:FRMEHCS",
        "?EHC:CURSO ?CUR:DESCRIPCION ?CUR:EDICION ?EHC:HABILIDAD ?EHC:DURACION ?EHC:VLR_TOTAL "
        "?EHC:CATEGORIAAL ?EHC:INSTITUCION ?EHC:AULA ?EHC:FECHAREAL ?EHC:PROFESOR "
        "?EHC:CALIFICACION"},
    {"TQCO4:FRMESRC", "?ESRC:CODIGO ?ESRC:DESCRIPCION ?ESRC:NIVEL ?ESRC:OBSERVACION"},
    {"CO4:FRMCURN",
        "?CURN:CNSCURN ?CURN:REQ_HAB ?CURN:CURSO ?CUR:DESCRIPCION ?CURN:HABILIDAD ?HAB:DESCRIPCION "
        "?CURN:CATEGORIAAL ?CURN:DOCTO_IDENT ?LOC:NOMBRE ?CURN:FECHASOL ?CURN:OBSERVACION"},
    {"CO4:BRWEHC", "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?EHC:CURSO"},
    {"CO4:FRMEHC",
        "?EHC:CURSO ?CUR:DESCRIPCION ?CUR:EDICION ?EHC:HABILIDAD ?EHC:DURACION ?EHC:VLR_TOTAL "
        "?EHC:CATEGORIAAL ?EHC:TP_VLRAUX ?EHC:VLR_AUX ?EHC:AUXILIO ?EHC:INSTITUCION ?EHC:AULA "
        "?EHC:FECHAREAL ?EHC:PROFESOR ?EHC:CALIFICACION"},
    {"CO4:BRWEHAO", "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?EHA:HABILIDAD"},
    {"CO4:FRMEHA", "?EMP:APELLIDO ?EHA:HABILIDAD ?EHA:REQUERIDA ?EHA:CUBIERTA"},
    {"CO4:BRWESR", "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?ESR:ESTUDIO"},
    {"CO4:FRMESR",
        "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?ESR:ESTUDIO ?ESR:INSTITUCION "
        "?ESR:TITULO_OBTENIDO ?ESR:INICIO ?ESR:FINAL ?ESR:TJE_PROF ?ESR:FCH_TJE ?ESR:IND_PROF "
        "?ESR:DOCTO_SC ?ESR:PUNTAJE ?ESR:MERITOS ?ESR:CERTIFICADOS ?ESR:FINANCIACION "
        "?ESR:EVALUACMTO"},
    {"TQCO4:BRWEPRX", "?EPRX:EMPRESA ?EPRX:RAZON"},
    {"TQCO4:FRMEPRX",
        "?EPRX:EMPRESA ?EPRX:RAZON ?EPRX:DPTO ?EPRX:MUNICIPIO ?EPRX:TELEFONO ?EPRX:OTROTELEFONO "
        "?EPRX:EXTENSION"},
    {"TQCO4:SLCAXT", "?AXT:AUXILIO"},
    {"TQCO4:BRWRFM", "?RFM:PARENTESCO ?RFM:DESCRIPCION"},
    {"TQCO4:FRMRFM", "?RFM:PARENTESCO ?RFM:DESCRIPCION"},
    {"CO4:BRWEPR", "?EPR:COMPANIA ?EPR:RAZON"},
    {"CO4:FRMEPR", "?EPR:COMPANIA ?EPR:RAZON ?EPR:DPTO ?EPR:MUNICIPIO"},
    {"CO4:BRWPFE", "?PFE:PROFESOR ?PFE:APELLIDOS"},
    {"CO4:FRMPFE",
        "?PFE:PROFESOR ?PFE:APELLIDOS ?PFE:NOMBRES ?PFE:E_MAIL ?PFE:DIRECCION ?PFE:TELEFONO"},
    {"CO4:BRWITT", "?ITT:INSTITUCION ?ITT:NOMBRE ?AUL:AULA"},
    {"CO4:FRMITT", "?ITT:INSTITUCION ?ITT:NOMBRE ?ITT:CIUDAD"},
    {"CO4:FRMAUL", "?ITT:INSTITUCION ?ITT:NOMBRE ?AUL:AULA ?AUL:NONMAULA"},
    {"CO4:BRWTET", "?LOC:BUSQUEDA ?TET:ESTUDIO ?TET:DESCRIPCION"},
    {"CO4:FRMTET", "?TET:ESTUDIO ?TET:DESCRIPCION ?TET:TITULO"},
    {"CO4:BRWMND", "?MND:MONEDA ?MND:DESCRIPCION ?MNDC:FECHA"},
    {"CO4:FRMMND", "?MND:MONEDA ?MND:DESCRIPCION"},
    {"CO4:FRMMNDC", "?MNDC:ORIGEN ?MND:DESCRIPCION ?MNDC:FECHA ?MNDC:TASA ?MNDC:DESTINO"},
    {"CO4:SLCMND", "?A_MND:MONEDA ?A_MND:DESCRIPCION"},
    {"CO4:SLCCHQ", "?CHQ:TIPO_NOM ?CHQ:CLASE_NOM ?CHQ:N_CHEQUE"},
    {"TQCO4:BRWIDD_E", "?IDD:IND_DESCR"},
    {"TQCO4:BRWIDD_P", "?IDD:IND_DESCR"},
    {"TQCO4:BRWIDD_S", "?IDD:IND_DESCR"},
    {"TQCO4:BRWIDD_R", "?IDD:IND_DESCR"},
    {"TQCO4:FRMIDD_E", "?IDD:IND_DESCR ?IDD:DESCRIPCION ?IDD:TIPOIND"},
    {"TQCO4:FRMIDD_P", "?IDD:IND_DESCR ?IDD:DESCRIPCION ?IDD:TIPOIND"},
    {"TQCO4:FRMIDD_S", "?IDD:IND_DESCR ?IDD:TIPO ?IDD:DESCRIPCION"},
    {"TQCO4:FRMIDD_R", "?IDD:IND_DESCR ?IDD:TIPO ?IDD:DESCRIPCION ?IDD:TIPOIND"},
    {"TQCO4:BRWCEVO", "?CEVO:ORDINAL ?CEVO:DESCRIPCION"},
    {"TQCO4:SLCCEVOC", "?CEVO:ORDINAL ?CEVO:DESCRIPCION"},
    {"TQCO4:SLCCEVOP", "?CEVO:ORDINAL ?CEVO:DESCRIPCION"},
    {"TQCO4:FRMCEVO",
        "?CEVO:ORDINAL ?CEVO:DESCRIPCION ?CEVO:TPEVALUADOR ?CEVO:TPEVALUACION ?CEVO:PONDERADOR"},
    {"TQCO4:FRMCEVP",
        "?CEVO:ORDINAL ?CEVO:DESCRIPCION ?CEVO:TPEVALUADOR ?CEVP:PREGUNTA ?CEVP:DESCRIPCION"},
    {"TQCO4:FRMCEVV",
        "?CEVO:ORDINAL ?CEVO:DESCRIPCION ?CEVP:PREGUNTA ?CEVP:DESCRIPCION ?CEVV:COD_VALOR "
        "?CEVV:DESCRIPCION ?CEVV:CEVVVALOR"},
    {"TQCO4:BRWHEVQ", "?HEVQ:CODPREGUNTA ?HEVQ:DESCRIPCION"},
    {"TQCO4:FRMHEVQ",
        "?HEVQ:CODPREGUNTA ?HEVQ:HABILIDAD ?HEVQ:PREGUNTA ?HEVQ:DESCRIPCION ?HEVQ:FACTOR"},
};

/// Where the window's layout is given control by control, its buttons and its named fixed texts
/// stand in their place among what it shows and takes, lists apart. A window of several lists
/// takes them in the order in which it lays them out, each with its locators and buttons in order.
const std::map<std::string, std::string> kControlsInOrder = {
    {"TQCO4:BRWHABT", "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?HABT:TIPOCOMP ?Close ?Help"},
    {"TQCO4:FRMHABT", "?HABT:TIPOCOMP ?HABT:DESCRIPCION ?HABT:PONDERADOR ?OK ?Cancel ?Help"},
    {"TQCO4:BRWCURSP",
        "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?CUR:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD "
        "?Insert ?Change ?Delete ?Insert:2 ?Change:2 ?Delete:2 ?Close ?Help"},
    {"TQCO4:BRWCURCHA",
        "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?CUR:CURSO ?CHA:HABILIDAD ?Insert ?Change "
        "?Delete ?Close ?Help"},
    {"TQCO4:FRMCURCHA",
        "?CHA:HABILIDAD ?HAB:DESCRIPCION ?CHA:CURSO ?CallLookup ?CUR:DESCRIPCION ?CHA:COBERTURA "
        "?OK ?Cancel ?Help"},
    {"TQCO4:BRWCURR",
        "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?CUR:CURSO ?CUR:DESCRIPCION ?Insert ?Change "
        "?Delete ?Close ?Help"},
    {"TQCO4:FRMCURR",
        "?CUR:CURSO ?CUR:DESCRIPCION ?CURR:RECURSO ?CURR:DESCRIPCION ?CURR:CANTIDAD ?OK ?Cancel "
        "?Help"},
    {"CO4:BRWHAB",
        "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?HAB:HABILIDAD ?HAB:DESCRIPCION ?Close ?Help"},
    {"CO4:FRMHAB",
        "?HAB:HABILIDAD ?HAB:DESCRIPCION ?HAB:TIPOCOMP ?CallLookup ?HABT:DESCRIPCION ?OK "
        "?Cancel ?Help"},
    {"CO4:BRWCUR",
        "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?CUR:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD "
        "?Insert ?Change ?Delete ?Insert:2 ?Change:2 ?Delete:2 ?Insert:4 ?Change:4 ?Delete:4 "
        "?Close ?Help"},
    {"CO4:FRMCUR",
        "?CUR:CURSO ?CUR:DESCRIPCION ?CUR:EDICION ?CallLookup ?STRING1 ?CUR:TPCURSO ?OK ?Cancel "
        "?Help"},
    {"CO4:FRMCHA",
        "?CHA:CURSO ?CUR:DESCRIPCION ?CHA:HABILIDAD ?CallLookup ?HAB:DESCRIPCION ?CHA:COBERTURA "
        "?OK ?Cancel ?Help"},
    {"TQCO4:BRWPCR",
        "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?PCR:CURSO ?PCR:CNSPCR ?Button17 ?Button16 "
        "?Insert:4 ?Change:4 ?Delete:4 ?Insert:2 ?Change:2 ?Delete:2 ?Insert ?Change ?Delete "
        "?Close ?Help"},
    {"TQCO4:SLCPCR", "?Select:2 ?PCR:CURSO ?PCR:CNSPCR ?Button16 ?Close ?Help"},
    {"TQCO4:FRMPCR",
        "?PCR:CNSPCR ?PCR:CURSO ?CallLookup:5 ?CUR:DESCRIPCION ?PCR:INSTITUCION ?CallLookup:2 "
        "?PCR:AULA ?PCR:CIUDAD ?CallLookup:4 ?PCR:PROFESOR ?CallLookup:3 ?LOC:NOMBREPROFESOR "
        "?PCR:FECHAINI ?Button6 ?PCR:FECHAFINAL ?Button7 ?PCR:CATEGORIAAL ?PCR:HORSDIA "
        "?PCR:FLIMITEINSCRIP ?PCR:MAXPARTCPTES ?PCR:VLRMATRICULA ?PCR:VLR_PRSP ?PCR:VLR_REAL "
        "?PCR:HRS_PRSP ?PCR:HRS_REAL ?PCR:PRESUPUESTO ?CallLookup ?PCR:REQ_HAB ?CallLookup:6 "
        "?PCR:DIRIGIDAA ?PCR:METODOSGTO ?CallLookup:7 ?PCR:ESTADO ?PCR:OBSERVACION "
        "?PCR:PROGRAMA ?PCR:TPPROGRAMA ?OK ?Cancel ?Help"},
    {"TQCO4:FRMPCRR",
        "?PCRR:CNSPCR ?PCRR:CURSO ?PCRR:RECURSO ?PCRR:DESCRIPCION ?PCRR:CANTIDAD "
        "?PCRR:INDMANUAL ?OK ?Cancel ?Help"},
    {"CO4:FRMPCRCUR",
        "?PCR:CNSPCR ?PCR:CURSO ?CUR:DESCRIPCION ?PCR:INSTITUCION ?CallLookup:2 ?PCR:AULA "
        "?PCR:CIUDAD ?CallLookup:4 ?PCR:PROFESOR ?CallLookup:3 ?LOC:NOMBREPROFESOR "
        "?PCR:FECHAINI ?Button6 ?PCR:FECHAFINAL ?Button7 ?PCR:CATEGORIAAL ?PCR:HORSDIA "
        "?PCR:FLIMITEINSCRIP ?Button10 ?PCR:MAXPARTCPTES ?PCR:VLRMATRICULA ?PCR:VLR_PRSP "
        "?PCR:VLR_REAL ?PCR:HRS_PRSP ?PCR:HRS_REAL ?PCR:PRESUPUESTO ?CallLookup ?PCR:REQ_HAB "
        "?PCR:OBSERVACION ?OK ?Cancel ?Help"},
    {"CO4:FRMHCU",
        "?HCU:CNSPCR ?HCU:CURSO ?HCU:CNSHCU ?HCU:FECHAINI ?Button4 ?HCU:HORAINI ?HCU:HORAFIN "
        "?OK ?Cancel ?Help"},
    {"CO4:BRWPGC", "?Select:2 ?Insert:3 ?Change:3 ?Delete:3 ?Insert ?Change ?Delete ?Close ?Help"},
    {"CO4:FRMPGC",
        "?PGC:PRESUPUESTO ?PGC:DESCRIPCION ?PGC:FECHAINI ?Button3 ?PGC:FECHAFINAL ?Button4 "
        "?PGC:VLR_PRSP ?PGC:VLR_REAL ?PGC:HRS_PRSP ?PGC:HRS_REAL ?PGC:APLICAR ?OK ?Cancel"},
    {"CO4:FRMPGH",
        "?PGH:PRESUPUESTO ?PGC:DESCRIPCION ?PGC:APLICAR ?PGH:APLICADO ?Button4 ?LOC:NOMBRE "
        "?PGH:VLR_PRSP ?PGH:VLR_REAL ?PGH:HRS_PRSP ?PGH:HRS_REAL ?OK ?Cancel ?Help"},
    {"TQCO4:FRMESRC",
        "?ESRC:CODIGO ?ESRC:DESCRIPCION ?ESRC:NIVEL ?ESRC:OBSERVACION ?OK ?Cancel ?Help"},
    {"CO4:BRWEHC",
        "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?EHC:CURSO ?Insert ?Change ?Delete ?Close "
        "?Help"},
    {"CO4:FRMEHC",
        "?EHC:CURSO ?CallLookup ?CUR:DESCRIPCION ?CUR:EDICION ?EHC:HABILIDAD ?EHC:DURACION "
        "?EHC:VLR_TOTAL ?EHC:CATEGORIAAL ?EHC:TP_VLRAUX ?EHC:VLR_AUX ?EHC:AUXILIO "
        "?EHC:INSTITUCION ?CallLookup:2 ?EHC:AULA ?EHC:FECHAREAL ?Button6 ?EHC:PROFESOR "
        "?CallLookup:3 ?EHC:CALIFICACION ?OK ?Cancel ?Help"},
    {"CO4:BRWEHAO",
        "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?EHA:HABILIDAD ?Insert ?Change ?Delete ?Close "
        "?Help"},
    {"CO4:FRMEHA",
        "?EMP:APELLIDO ?EHA:HABILIDAD ?CallLookup ?EHA:REQUERIDA ?EHA:CUBIERTA ?OK ?Cancel "
        "?Help"},
    {"CO4:BRWESR",
        "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?ESR:ESTUDIO ?Insert ?Change ?Delete ?Insert:2 "
        "?Change:2 ?Delete:2 ?Close ?Help"},
    {"CO4:FRMESR",
        "?EMP:EMPLEADO ?EMP:APELLIDO ?EMP:NOMBRE ?CallLookup ?ESR:ESTUDIO ?ESR:INSTITUCION "
        "?CallLookup:2 ?ESR:TITULO_OBTENIDO ?ESR:INICIO ?ESR:FINAL ?ESR:TJE_PROF ?ESR:FCH_TJE "
        "?Button6 ?ESR:IND_PROF ?ESR:DOCTO_SC ?LookupFile ?ESR:PUNTAJE ?ESR:MERITOS "
        "?ESR:CERTIFICADOS ?ESR:FINANCIACION ?ESR:EVALUACMTO ?OK ?Cancel ?Help"},
    {"TQCO4:FRMEHC",
        "?EHC:CNSPCR ?EHC:CURSO ?CUR:DESCRIPCION ?CUR:EDICION ?EHC:HABILIDAD ?CallLookup "
        "?HAB:DESCRIPCION ?EHC:TIPOMATRICULA ?EHC:CATEGORIAAL ?EHC:DOCTO_IDENT ?Button4 "
        "?LOC:NOMBRE ?EHC:DURACION ?EHC:VLR_TOTAL ?EHC:TP_VLRAUX ?EHC:VLR_AUX ?EHC:AUXILIO "
        "?CallLookup:2 ?AXT:DESCRIPCION ?EHC:INSTITUCION ?EHC:AULA ?EHC:FECHAREAL ?EHC:PROGRAMA "
        "?EHC:TPPROGRAMA ?OK ?Cancel ?Help"},
    {"TQCO4:FRMEHCS",
        "?EHC:CURSO ?CallLookup ?CUR:DESCRIPCION ?CUR:EDICION ?EHC:HABILIDAD ?EHC:DURACION "
        "?EHC:VLR_TOTAL ?EHC:CATEGORIAAL ?EHC:INSTITUCION ?CallLookup:2 ?EHC:AULA "
        "?EHC:FECHAREAL ?Button6 ?EHC:PROFESOR ?CallLookup:3 ?EHC:CALIFICACION ?OK ?Cancel "
        "?Help"},
    {"CO4:FRMCURN",
        "?CURN:CNSCURN ?CURN:REQ_HAB ?CURN:CURSO ?CallLookup ?CUR:DESCRIPCION ?CURN:HABILIDAD "
        "?HAB:DESCRIPCION ?CURN:CATEGORIAAL ?CURN:DOCTO_IDENT ?Button4 ?LOC:NOMBRE "
        "?CURN:FECHASOL ?Button6 ?CURN:OBSERVACION ?OK ?Cancel ?Help"},
    {"TQCO4:FRMEPRX",
        "?EPRX:EMPRESA ?EPRX:RAZON ?EPRX:DPTO ?CallLookup ?EPRX:MUNICIPIO ?EPRX:TELEFONO "
        "?EPRX:OTROTELEFONO ?EPRX:EXTENSION ?OK ?Cancel ?Help"},
    {"CO4:FRMEPR",
        "?EPR:COMPANIA ?EPR:RAZON ?EPR:DPTO ?CallLookup ?EPR:MUNICIPIO ?OK ?Cancel ?Help"},
    {"CO4:FRMITT", "?ITT:INSTITUCION ?ITT:NOMBRE ?CallLookup ?ITT:CIUDAD ?OK ?Cancel ?Help"},
    {"CO4:FRMTET", "?TET:ESTUDIO ?TET:DESCRIPCION ?CallLookup ?TET:TITULO ?OK ?Cancel ?Help"},
    {"CO4:FRMMNDC",
        "?MNDC:ORIGEN ?MND:DESCRIPCION ?MNDC:FECHA ?Button4 ?MNDC:TASA ?MNDC:DESTINO "
        "?CallLookup ?OK ?Cancel ?Help"},
    {"TQCO4:FRMHEVQ",
        "?HEVQ:CODPREGUNTA ?HEVQ:HABILIDAD ?CallLookup ?HEVQ:PREGUNTA ?HEVQ:DESCRIPCION "
        "?HEVQ:FACTOR ?OK ?Cancel ?Help"},
};

// Works the windows through a scripted user on the sample database. open() puts one window on the
// screen, waysToWork() lists the inputs worth trying on a control, pushThrough() answers whatever
// they open, and canChangeARow() joins the three and compares the rows before and after.
class EveryWindow : public WindowTest {
 protected:
  EveryWindow() : WindowTest(ScratchDatabase::Content::Sample) {}

  /// As if its caller had left the first row of every table current.
  void open(const Exported& window) {
    // The rows are made current inside the call that the user opens, just before the window's
    // procedure runs, so that the procedure starts from them and not from what an earlier window
    // left behind.
    user.open([&] {
      for (Table* table : allTables()) {
        // Tables whose label starts with KVX, such as the one with the rights, are not the
        // windows' sample data and no caller leaves a row of them current.
        if (table->label().starts_with("KVX")) continue;
        Lines order;
        // Ordering by the unique key makes "first" the same row on each run. A key of CURSO and
        // HABILIDAD, for instance, gives "ORDER BY CURSO, HABILIDAD"; without an order the
        // database could return a different row each time, and with it a different window content.
        for (const Field* field : table->uniqueKey().components()) order.push_back(field->column());
        table->passThroughFirst(table->select() + " ORDER BY " + join(order, ", "));
      }
      // A form needs a row to work on, so it is asked to change the one just made current. A list
      // gets no request.
      callWith(window.isForm() ? Request::Change : Request::None, window.procedure);
    });
  }

  /// Says yes to whatever has opened over the first window, after typing in it if that is possible.
  void pushThrough() {
    // Six steps bound the loop, since an answer can open a further window or be refused and leave
    // the same one in front. It ends early once only the first window is left. What is still open
    // after that is quit without being saved.
    for (int step = 0; step < 6 && user.screen().size() > 1; ++step) {
      // Looked up anew on each step, because the answer before may have brought another window to
      // the front or moved the cursor.
      const ControlState* cursor = findControl(user.window().body, user.window().focus);
      if (user.window().isMessage) {
        // In a message the last child holds the buttons, and its first button is the one that
        // agrees. A message takes no typing, so the step ends here.
        user.press(user.window().body.children.back().children.front().name);
        continue;
      }
      // Saving an untouched form would leave the rows as they were, and the attempt would look
      // refused. The 9 makes a difference and fits a number as well as a text.
      if (cursor != nullptr && cursor->kind == Kind::Entry)
        user.send({Input::Type::Edit, cursor->name, "9"});
      user.key(key::Enter);
    }
    while (user.screen().size() > 1) user.send({Input::Type::Quit});
  }

  // The inputs that might lead to a change: a press for a button, and for a list the keys to
  // insert, open and delete, a space and a click on a row. Other kinds of control give nothing to
  // try.
  static std::vector<Input> waysToWork(const ControlState& control) {
    using Type = Input::Type;
    // Close is left out because it would end the window in the middle of the attempts.
    if (control.kind == Kind::Button && control.name != "?Close")
      return {{Type::Press, control.name}};
    if (control.kind != Kind::List) return {};
    constexpr int rows = ScriptedUser::kRowsInView;
    // The key inputs name no control and go to the one with the focus, so the caller has to focus
    // the list before it sends them.
    return {{.type = Type::Key, .number = rows, .code = key::Insert},
        {.type = Type::Key, .number = rows, .code = key::Enter},
        {.type = Type::Key, .number = rows, .code = key::Delete},
        {Type::Character, control.name, " "}, {Type::ClickRow, control.name, {}, 1, 1}};
  }

  /// Tries each button and key of a window in turn, until one changes a row.
  bool canChangeARow(const Exported& window) {
    // The state of all rows before the first attempt. Comparing the whole content finds a change
    // in whichever table it lands, also one that a window makes as a side effect.
    const Lines before = everyRow();
    bool changed = false;
    open(window);
    // Walks a copy of the controls taken when the window opened, so it stays valid while the
    // attempts redraw the window.
    for (const ControlState& control : flattened(user.window().body)) {
      for (const Input& input : waysToWork(control)) {
        // Once a row has changed, the remaining turns do nothing, and the first success is kept.
        // Usability is asked before each input and not once for each control, since the attempt
        // before may have disabled it.
        if (changed || !user.canUse(control.name)) continue;
        user.focus(control.name);
        user.send(input);
        // Has to come before the comparison: the input often just opens a form or a question, and
        // the row changes only when that is answered. It also brings the window under test back to
        // the front for the next input.
        pushThrough();
        changed = everyRow() != before;
      }
    }
    user.quit();
    return changed;
  }

 private:
  const WorkingFolder exportsGoHere_;
};

// Compares in both directions, so a symbol that slips out of the library fails just as a missing
// window does. Order does not matter, but a name listed twice would.
TEST(Library, ExportsItsEntriesAndNothingElse) {
  // The entries that are not windows: four procedures outside a namespace, and the start and the
  // end of the library. The names of the windows are added from the table.
  Lines expected{
      "O_CREAEHCU", "O_CREAEOHVEHCV", "O_CREAHCU", "O_CREAPCRR", "TQCO4:INIT", "TQCO4:KILL"};
  for (const Exported& window : kWindows) expected.push_back(window.name);
  // Drops the address and the type from each line, then the parameters, and shortens the first
  // double colon: "0000 T TQCO4::BRWHABT()" becomes "TQCO4:BRWHABT", the spelling used in the
  // table.
  const Outcome symbols =
      shell("nm -DC --defined-only " TQCO4_LIBRARY " | cut -d' ' -f3- | sed 's/(.*//; s/::/:/'");
  EXPECT_THAT(split(trim(symbols.output), '\n'), testing::UnorderedElementsAreArray(expected));
}

TEST_F(EveryWindow, OpensWithRowsFitsASmallScreenAndHasItsHelp) {
  const Offscreen application;
  for (const Exported& window : kWindows) {
    SCOPED_TRACE(window.name);
    open(window);
    // Asserted, because the checks below read whichever window is in front; with another one there
    // they would blame the wrong window.
    ASSERT_EQ(upper(user.front()), window.name);
    // Rests on the sample data as much as on the window: each list must have a row when the first
    // row of each table is current. Whoever trims or reorders the sample can break this.
    for (const ControlState& control : flattened(user.window().body)) {
      EXPECT_FALSE(control.kind == Kind::List && control.list.rows.empty()) << control.name;
    }

    // Draws the state that the scripted user sees in a real view. Its input goes nowhere, since
    // only the size matters here.
    desktop::WindowView view(
        user.screen().back(), [](const Input&) {}, nullptr);
    view.show();
    // The view's rectangle starts at 0, 0, so this bounds width and height: 1340 by 690 still
    // fits, 1341 by 690 does not.
    EXPECT_TRUE(QRect(0, 0, 1340, 690).contains(view.rect()))
        << view.width() << 'x' << view.height();

    // F1 explains this window, though its help identifier may be another window's.
    Lines topics;
    // Alt+F11 goes first, so the front topic is the one it shows. F1 may open nothing, which
    // leaves a single topic and nothing to compare it with.
    for (const int code : {key::Alt + key::F11, key::F1}) {
      user.key(code);
      if (user.screen().size() == 1) continue;  // It has no help button.
      topics.push_back(user.value("?Topic"));
      // Closes the help, so that the next key reaches the window itself and the count of open
      // windows is 1 again.
      user.key(key::Escape);
    }
    EXPECT_NE(topics.front(), "Esta ventana no tiene ayuda.");
    if (topics.size() == 2) {
      EXPECT_EQ(topics.back(), topics.front());
    }
    user.quit();
  }
}

TEST_F(EveryWindow, LaysOutWhatItShowsAndTakesInItsOwnOrder) {
  // The kinds that show or take a value. Buttons and fixed texts join only the fuller listing, and
  // lists, sheets and tabs appear in neither.
  const std::set<Kind> values{Kind::Display, Kind::Entry, Kind::Spin, Kind::TextBox, Kind::DropList,
      Kind::CheckBox, Kind::Calendar};
  for (const Exported& window : kWindows) {
    SCOPED_TRACE(window.name);
    // Stops with the window's name in the trace. Without it, a window added to the table but not
    // to this map would end in an exception from at().
    ASSERT_TRUE(kValuesInOrder.contains(window.name));
    open(window);
    Lines shown;
    Lines all;
    for (const ControlState& control : flattened(user.window().body)) {
      // A control without a name cannot be written in the expected strings, so it is passed over,
      // whatever its kind.
      if (control.name.empty()) continue;
      if (values.contains(control.kind)) shown.push_back(control.name);
      // Collects the values again, now with the named buttons and texts among them. For CO4:FRMCUR
      // the first listing goes from ?CUR:EDICION straight to ?CUR:TPCURSO, while this one has
      // ?CallLookup and ?STRING1 between the two.
      if (values.contains(control.kind) || control.kind == Kind::Button ||
          control.kind == Kind::Label || control.kind == Kind::Paragraph) {
        all.push_back(control.name);
      }
    }
    // One string holds names and order together, so a control that is missing, extra or moved
    // fails here. An empty string, as for CO4:BRWPGC, means that the window has no such control at
    // all.
    EXPECT_EQ(join(shown, " "), kValuesInOrder.at(window.name));
    // Only part of the windows have this fuller order written down. For the others the order of
    // the values above is the whole check.
    if (const auto given = kControlsInOrder.find(window.name); given != kControlsInOrder.end()) {
      EXPECT_EQ(join(all, " "), given->second);
    }
    // A form opens with the cursor in a field, though a button may come first.
    if (window.isForm()) {
      EXPECT_NE(findControl(user.window().body, user.window().focus)->kind, Kind::Button);
    }
    user.quit();
  }
}

// A column stands where its list's format puts it: a number to the right, decimals aligned or not,
// unless the format sets it to the left, and a text or a date to the left, unless the format sets
// it to the right.
TEST_F(EveryWindow, AlignsAColumnAsItsListsFormatSays) {
  // Window, list and heading are all needed to find a column. TQCO4:BRWPCR has cases in two lists,
  // and "Horas por Dia" stands to the left there but to the right in the second list of
  // CO4:BRWCUR.
  const struct {
    const char* window;
    const char* list;
    const char* header;
    Align align;
  } cases[] = {
      {"TQCO4:BRWCHA", "?BROWSE:1", "Cobertura", Align::Left},
      {"TQCO4:BRWCURCHA", "?LIST", "Cobertura", Align::Left},
      {"TQCO4:BRWCURR", "?LIST", "Cantidad", Align::Left},
      {"TQCO4:BRWHABT", "?BROWSE:1", "Ponderador", Align::Left},
      {"TQCO4:BRWPCR", "?BROWSE:1", "Horas por Dia", Align::Left},
      {"TQCO4:BRWPCR", "?BROWSE:1", "Maximo de Participantes", Align::Right},
      {"TQCO4:BRWPCR", "?LIST", "Cantidad", Align::Left},
      {"CO4:BRWCUR", "?LIST:2", "Horas por Dia", Align::Right},
      {"CO4:BRWESR", "?BROWSE:1", "Puntaje", Align::Left},
      {"CO4:BRWEHC", "?BROWSE:1", "Duración", Align::Right},
      {"CO4:BRWCUR", "?LIST:2", "Fecha Limite de Inscripcion :", Align::Right},
      {"CO4:BRWCUR", "?LIST:2", "Estado", Align::Right},
      {"CO4:BRWCUR", "?LIST:2", "Fecha Inicial", Align::Left},
      {"CO4:BRWESR", "?BROWSE:1", "titulo obtenido", Align::Right},
      {"CO4:BRWESR", "?BROWSE:1", "Titulo", Align::Right},
      {"CO4:BRWESR", "?BROWSE:1", "Meritos", Align::Left},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.window) + " " + each.header);
    // The cases name their window as text, so a misspelt one is caught by the assertion before the
    // iterator is used.
    const auto* window = std::find_if(std::begin(kWindows), std::end(kWindows),
        [&](const Exported& exported) { return exported.name == each.window; });
    ASSERT_NE(window, std::end(kWindows));
    open(*window);
    const std::vector<ColumnState>& columns = user.control(each.list).list.columns;
    // Headings are compared exactly, with their accents, capitals and final colon, and the first
    // match counts.
    const auto column = std::find_if(columns.begin(), columns.end(),
        [&](const ColumnState& shown) { return shown.header == each.header; });
    ASSERT_NE(column, columns.end());
    EXPECT_EQ(column->align, each.align);
    user.quit();
  }
}

/// What a list asks while the user goes through every tab, to both ends, and sorts by each header.
Lines listQueries(
    ScriptedUser& user, const std::string& location, const std::function<void()>& open) {
  // Guards the set, so that it stays whole whichever thread a statement is reported from.
  std::mutex mutex;
  std::set<std::string> queries;
  // Listens from before the window opens, so its first page is caught too. It keeps statements
  // with an order, except those that end in " LIMIT 1"; one ending in " LIMIT 10" stays. The set
  // drops repeats, which paging to and fro would otherwise produce in number.
  const Faults recorder(location, [&](const std::string& statement) {
    // A page of rows; a single row is a read by key.
    if (statement.find(" ORDER BY ") != std::string::npos && !statement.ends_with(" LIMIT 1")) {
      const std::lock_guard lock(mutex);
      queries.insert(statement);
    }
    // No statement is made to fail; here the hook serves only to listen.
    return false;
  });
  open();
  // The last page and the first are read in opposite directions, which can be different queries
  // with different plans, so both ends are visited. A list that cannot be used at the moment, for
  // instance on a tab that is not in front, is passed over.
  const auto toBothEnds = [&](const ControlState& within) {
    for (const ControlState& list : flattened(within)) {
      if (list.kind != Kind::List || !user.canUse(list.name)) continue;
      user.focus(list.name);
      user.key(key::End);
      user.key(key::Home);
    }
  };
  // A copy, because choosing tabs and sorting change the window while the loops below still walk
  // its controls.
  const ControlState body = user.window().body;
  for (const ControlState& sheet : flattened(body)) {
    if (sheet.kind != Kind::Sheet) continue;
    // Only direct children count as tabs of this sheet; those of a sheet nested inside belong to
    // that one. They are numbered from 0 in the order of the layout.
    const auto tabs = std::count_if(sheet.children.begin(), sheet.children.end(),
        [](const ControlState& child) { return child.kind == Kind::Tab; });
    for (int tab = 0; tab < tabs && user.canUse(sheet.name); ++tab) {
      user.send({.type = Input::Type::Choose, .control = sheet.name, .number = tab});
      // After each choice of a tab, because the same list may show other rows, or another order,
      // under each tab.
      toBothEnds(sheet);
    }
  }
  for (const ControlState& list : flattened(body)) {
    if (list.kind != Kind::List || !user.canUse(list.name)) continue;
    // A click on a heading sorts by that column, so each column can bring a query of its own, and
    // both ends of the new order are visited before the next click.
    for (int column = 0; column < static_cast<int>(list.list.columns.size()); ++column) {
      user.send({.type = Input::Type::ClickHeader,
          .control = list.name,
          .number = column,
          .code = key::MouseLeft});
      toBothEnds(list);
    }
  }
  user.quit();
  return {queries.begin(), queries.end()};
}

/// How many conditions the query puts on the list's own rows with "=", leaving out sub-queries.
int equalitiesOf(const std::string& query) {
  // A query without conditions has nothing for an index to seek, which counts as 0.
  const std::size_t where = query.find(" WHERE ");
  if (where == std::string::npos) return 0;
  std::string conditions;
  int depth = 0;
  // The last ORDER BY ends the conditions, as a sub-query may have one of its own. The query has
  // to contain one; the caller's queries do, since listQueries keeps no others.
  const std::size_t end = query.rfind(" ORDER BY ");
  // Copies only what stands outside sub-queries. From "(SELECT" on, depth counts the open
  // brackets, and copying resumes once they are closed. " WHERE A.X = 1 AND A.Y IN (SELECT Z FROM
  // B WHERE Q = 2)" leaves " WHERE A.X = 1 AND A.Y IN ", so the count is 1 and not 2. Brackets
  // outside a sub-query do not raise the depth.
  for (std::size_t at = where; at < end; ++at) {
    if (query.compare(at, 7, "(SELECT") == 0 || (depth > 0 && query[at] == '(')) ++depth;
    if (depth == 0) conditions += query[at];
    // Comes after the copying, so that the closing bracket itself still counts as part of the
    // sub-query.
    if (depth > 0 && query[at] == ')') --depth;
  }
  int count = 0;
  // The spaces matter: " >= " and " <= " do not contain " = ", so conditions on a range are not
  // counted.
  for (std::size_t at = conditions.find(" = "); at != std::string::npos;
       at = conditions.find(" = ", at + 1)) {
    ++count;
  }
  return count;
}

// Every step stays flat in the size of the table when the database seeks the rows in an index that
// gives their order, or at least sorts no more than the rows of one range.
TEST_F(EveryWindow, StepsThroughEveryListOrderBySeekingAnIndex) {
  if (dialectUnderTest != sql::Dialect::Sqlite) GTEST_SKIP() << "read from SQLite's plans";
  // A caller names the table, or the descriptor, whose values the list shows, as the course form
  // and the budget form do.
  std::vector<Exported> lists = {{"COMUN:BRWCIU", COMUN::BRWCIU},
      {"COMUN:BRWMTD",
          [] {
            // Set within the entry, right before the window opens, because the value is global and
            // another window may have left its own there. The next two entries show it: both use
            // GLO::INDICE, each with a different name.
            GLO::INDICEMTD = "CUR:TPCurso";
            COMUN::BRWMTD();
          }},
      {"QIDU0:SLCDTS",
          [] {
            GLO::INDICE = "DEPTO";
            QIDU0::SLCDTS();
          }},
      {"QIDU0:SLCDTX",
          [] {
            GLO::INDICE = "CCOSTO";
            QIDU0::SLCDTX();
          }},
      {"CO2:SLCEMP", CO2::SLCEMP}};
  std::copy_if(std::begin(kWindows), std::end(kWindows), std::back_inserter(lists),
      [](const Exported& window) { return !window.isForm(); });
  for (const Exported& window : lists) {
    const Lines queries = listQueries(user, database.location(), [&] { open(window); });
    // Without this, a window whose queries were not caught would pass, as the loop below would
    // have nothing to check.
    EXPECT_THAT(queries, testing::Not(IsEmpty())) << window.name;
    for (const std::string& query : queries) {
      std::string step;
      bool sorts = false;
      // Asks for the plan without running the query. Column 3, counted from 0, holds the text of
      // each step. The step kept is the one on A, the alias of the list's own table; a sort may be
      // reported on any line, so it is remembered across all of them.
      sql::connection().runText("EXPLAIN QUERY PLAN " + query, [&](const sql::Row& row) {
        const std::string detail(row.text(3));
        if (detail.starts_with("SEARCH A ") || detail.starts_with("SCAN A")) step = detail;
        sorts = sorts || detail.find("TEMP B-TREE") != std::string::npos;
      });
      // SQLite writes the seek after the index, as in "(CURSO=? AND HABILIDAD>?)". The "=?" tells
      // that the index narrows the rows to one value; a seek with only ">?" does not count.
      const bool seeksEqual = step.find("=?") != std::string::npos;
      SCOPED_TRACE(window.name + ": " + query + "\n  " + step);
      // The bare text means reading the whole table. A scan along an index has more after the
      // alias, as in "SCAN A USING INDEX", and passes, for it gives the rows in order and can stop
      // after a page.
      EXPECT_NE(step, "SCAN A");
      // Where the query fixes a column to a value, the index has to make use of it. Otherwise the
      // database would go through other rows too and throw them away one by one.
      EXPECT_TRUE(seeksEqual || equalitiesOf(query) == 0);
      // A sort is accepted only within the range of an equal seek. Without one, the whole table
      // would have to be sorted for each page.
      EXPECT_TRUE(seeksEqual || !sorts);
    }
  }
}

// Each of these lists the rows of one row of another table, which its caller leaves current there
// and nowhere else.
TEST_F(EveryWindow, ListOfAParentShowsTheRowsOfTheOneThatItsCallerLeftCurrent) {
  // column is the place, counted from 0, of the list's column that is compared; rows is the query
  // that gives the expected values. insert names the button that must be usable, and stays empty
  // for the selection lists, which are not asked for one.
  struct Case {
    std::string window;
    Procedure open;
    std::size_t column;
    std::string rows, insert = {};
  };
  // Empties each table's current row first, so that the window can take its parent only from what
  // leaveCurrent reads. A value left over from another table would otherwise hide a window that
  // looks in the wrong place. The result holds copies of both arguments, since it is called after
  // this function has returned.
  const auto with = [](const std::function<void()>& leaveCurrent, Procedure window) {
    return [=] {
      for (Table* table : allTables()) table->clear();
      leaveCurrent();
      window();
    };
  };
  // These read a row by its key and leave it current. The keys must exist in the sample data, and
  // their rows must have children, or the check for an empty result below fails.
  const auto competency = [] { HAB.HABLLAVE.read("NEGO"); };
  const auto course = [] { CUR.CURLLAVE.read("LIDERES"); };
  const auto employee = [] { EMP.EMPLLAVE.read("E0101"); };
  const auto applicant = [] { SOL.SOLLLAVE.read("1102003400"); };
  const auto participant = [] { EHC.EHCLLAVE.read("ALTURAS", "2026110205551508", "1019659816"); };
  const auto programme = [] { PCR.PCRLLAVE.read("ALTURAS", "2026110205551508"); };
  // A class day needs three rows current: the participant, the programme and the day itself. The
  // keys agree on course and programme, as they would after a caller had gone down from one to the
  // next.
  const auto classDay = [=] {
    participant();
    programme();
    HCU.HCULLAVE.read("ALTURAS", "2026110205551508", "00001");
  };
  for (const Case& each : std::vector<Case>{
           {"TQCO4:BRWCHA", with(competency, TQCO4::BRWCHA), 0,
               "SELECT CURSO FROM CHA WHERE HABILIDAD = 'NEGO'", "?Insert:3"},
           {"TQCO4:BRWCHACUR", with(course, TQCO4::BRWCHACUR), 0,
               "SELECT HABILIDAD FROM CHA WHERE CURSO = 'LIDERES'", "?Insert:3"},
           {"CO4:BRWEHC", with(employee, CO4::BRWEHC), 0,
               "SELECT CURSO FROM EHC WHERE DOCTO_IDENT = '1019659816'", "?Insert"},
           {"CO4:BRWEHAO", with(employee, CO4::BRWEHAO), 0,
               "SELECT HABILIDAD FROM EHA WHERE DOCTO_IDENT = '1019659816'", "?Insert"},
           {"CO4:BRWESR", with(employee, CO4::BRWESR), 0,
               "SELECT ESTUDIO FROM ESR WHERE DOCTO_IDENT = '1019659816'", "?Insert"},
           {"TQCO4:SLCDEEEMP", with(employee, TQCO4::SLCDEEEMP), 0,
               "SELECT DOCTO_IDENT FROM DEE WHERE EMPLEADO = 'E0101'"},
           {"TQCO4:BRWEHCS", with(applicant, TQCO4::BRWEHCS), 0,
               "SELECT CURSO FROM EHC WHERE DOCTO_IDENT = '1102003400'", "?Insert"},
           {"TQCO4:SLCEHCU", with(participant, TQCO4::SLCEHCU), 4,
               "SELECT CNSHCU FROM EHCU WHERE CURSO = 'ALTURAS' AND DOCTO_IDENT = '1019659816'"},
           {"TQCO4:SLCCURNCUR", with(programme, TQCO4::SLCCURNCUR), 0,
               "SELECT DOCTO_IDENT FROM CURN WHERE CURSO = 'ALTURAS'"},
           {"TQCO4:BRWEHCU", with(classDay, TQCO4::BRWEHCU), 1,
               "SELECT DOCTO_IDENT FROM EHCU WHERE CURSO = 'ALTURAS' AND CNSHCU = '00001'",
               "?Insert:3"},
       }) {
    SCOPED_TRACE(each.window);
    user.open(each.open);
    // The list is read by a name that many windows share, so the right window has to be in front
    // first.
    ASSERT_EQ(upper(user.front()), each.window);
    // Only which rows are shown matters here, not their order, so both sides are sorted. For
    // employee E0101 the list of studies must match the rows of document 1019659816: the window
    // has to get from the employee to the document by itself.
    Lines shown = user.column("?BROWSE:1", each.column);
    std::sort(shown.begin(), shown.end());
    const Lines expected = query(each.rows + " ORDER BY 1");
    // An empty list would equal an empty result and prove nothing about the parent.
    EXPECT_THAT(expected, testing::Not(IsEmpty()));
    EXPECT_EQ(shown, expected);
    if (!each.insert.empty()) {
      EXPECT_TRUE(user.canUse(each.insert));
    }
    user.quit();
  }
}

TEST_F(EveryWindow, ShowsNothingToARefusedUser) {
  // Takes the access away in every row of the rights, so no window is left that the user may open.
  execute("UPDATE KVXPRO SET ACCESO = 0");
  for (const Exported& window : kWindows) {
    open(window);
    // Nothing may be in front, not even an empty window. Asserted, because a window that did open
    // would stay there and spoil the turns after it.
    ASSERT_EQ(user.front(), "") << window.name;
    // The caller has to learn that nothing was done, so that it does not go on as if a row had
    // been chosen or saved.
    EXPECT_EQ(user.response(), Response::Cancelled) << window.name;
  }
}

TEST_F(EveryWindow, OfListsChangesNoRowForARightsSumOfZero) {
  // Access itself stays, so the lists still open; only adding, changing and deleting are taken
  // away.
  execute("UPDATE KVXPRO SET A_ADI = 0, A_MOD = 0, A_BOR = 0");
  for (const Exported& window : kWindows) {
    // A form is opened here with a request to change already made, which passes by the list whose
    // rights are under test.
    if (window.isForm()) continue;
    EXPECT_FALSE(canChangeARow(window)) << window.name;
  }

  // With rights, the same attempts do get through wherever a list has forms.
  for (const Exported& window : kWindows) {
    if (window.isForm()) continue;
    // A database of its own for each window: the rights are those of the sample and not the zeros
    // set above, and the rows that one window changes cannot affect the next.
    const ScratchDatabase withRights(dialectUnderTest, ScratchDatabase::Content::Sample);
    // Lists with BRW in the name maintain their rows and those with SLC only let one be chosen:
    // TQCO4:BRWHABT must manage a change, TQCO4:SLCPCR must not. The comparison below fails in
    // both directions, so it also shows that the attempts used in the first loop are able to
    // change something.
    const bool maintains = window.name.find(":BRW") != std::string::npos;
    EXPECT_EQ(canChangeARow(window), maintains) << window.name;
  }
}

}  // namespace
}  // namespace tq::test
