/*
 * Builds one set of table objects per thread and holds the rules that need more than one table's
 * own fields. Because the objects are thread_local, a row read by one thread never shows in
 * another's buffers. The day checks compare the current row with whatever row the parent's buffer
 * holds, so the parent has to be read first. The key rules work on the records they are given
 * instead, and the one for IDD also queries the database.
 */
#include "platform/dv55/tables.h"

#include <algorithm>

#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq {

// A parent is built before its children, which attach their relations to it.
thread_local MtdTable MTD({"MTD", "tablas generales"});
thread_local VsvTable VSV({"VSV", "variables del sistema"});
thread_local DepTable DEP({"DEP", "departamentos"});
thread_local CiuTable CIU({"CIU", "ciudades"});
thread_local DtrTable DTR({"DTR", "descriptores"});
thread_local DtsTable DTS({"DTS", "valores de descriptores"});
thread_local DtxTable DTX({"DTX", "valores de descriptores por compañía"});
thread_local EmpTable EMP({"EMP", "empleados"});
thread_local SolTable SOL({"SOL", "solicitantes"});
thread_local AxtTable AXT({"AXT", "clases de auxilios"});
thread_local FsvTable FSV({"FSV", "conceptos vedados"});
thread_local CprTable CPR({"CPR", "periodos de nómina"});
thread_local ChqTable CHQ({"CHQ", "cheques"});
thread_local OidTable OID({"OID", "índices por oficio"});
thread_local PohaTable POHA({"POHA", "planes de evaluación"});
thread_local EohTable EOH({"EOH", "participantes de planes de evaluación"});
thread_local WdumTable WDUM({"WDUM", "resultados de consultas"});
thread_local RfmTable RFM({"RFM", "parentescos"});
thread_local DeeTable DEE({"DEE", "beneficiarios"});
thread_local EprTable EPR({"EPR", "empresas"});
thread_local EprxTable EPRX({"EPRX", "empresas externas"});
thread_local PfeTable PFE({"PFE", "profesores"});
thread_local IttTable ITT({"ITT", "instituciones"});
thread_local AulTable AUL({"AUL", "aulas"});
thread_local TetTable TET({"TET", "estudios"});
thread_local MndTable MND({"MND", "monedas"});
// A second object over MND, with a buffer of its own, so two currencies can be current at once.
// Creating or upgrading the schema passes over such views, as MND already supplies the definition.
thread_local MndTable A_MND({.label = "A_MND", .title = "monedas", .viewOf = "MND"});
thread_local MndcTable MNDC({"MNDC", "tasas de cambio"});
thread_local HabtTable HABT({"HABT", "tipos de competencias"});
thread_local HabTable HAB({"HAB", "competencias", 2552});
thread_local CurTable CUR({"CUR", "cursos", 3507});
thread_local ChaTable CHA({"CHA", "competencias de cursos"});
thread_local CurrTable CURR({"CURR", "recursos de cursos"});
thread_local PgcTable PGC({"PGC", "presupuestos"});
thread_local PghTable PGH({"PGH", "aplicaciones de presupuestos"});
thread_local PcrTable PCR({"PCR", "programaciones de cursos", 2483});
thread_local HcuTable HCU({"HCU", "horarios"});
thread_local PcrrTable PCRR({"PCRR", "recursos de programaciones"});
thread_local IddTable IDD({"IDD", "índices descriptivos"});
thread_local CevoTable CEVO({"CEVO", "tópicos de evaluación"});
thread_local CevpTable CEVP({"CEVP", "preguntas de evaluación"});
thread_local CevvTable CEVV({"CEVV", "valores permitidos"});
thread_local HevqTable HEVQ({"HEVQ", "preguntas generales de evaluación"});
thread_local CurnTable CURN({"CURN", "solicitudes de capacitación"});
thread_local EhcTable EHC({"EHC", "participantes en cursos", 1255});
thread_local EhcuTable EHCU({"EHCU", "asistencia"});
thread_local EhcvTable EHCV({"EHCV", "respuestas de evaluación de cursos"});
thread_local EohvTable EOHV({"EOHV", "respuestas de evaluación de programas"});
thread_local EhaTable EHA({"EHA", "competencias de empleados", 1273});
thread_local EsrTable ESR({"ESR", "estudios realizados", 1240});
thread_local EsrcTable ESRC({"ESRC", "conocimientos evaluados"});
thread_local KvxusrTable KVXUSR({"KVXUSR", "usuarios"});
thread_local KvxproTable KVXPRO({"KVXPRO", "derechos sobre ventanas"});
thread_local KvxctlTable KVXCTL({"KVXCTL", "derechos sobre controles"});
thread_local KvxarcTable KVXARC({"KVXARC", "seguridad de tablas"});
thread_local KvxcmpTable KVXCMP({"KVXCMP", "derechos sobre campos"});
thread_local KvxlogTable KVXLOG({"KVXLOG", "auditoría"});

namespace {

/// "M", then the 16 digits of the day and the time at which it was made.
bool isMadeUpProgrammeNumber(const std::string& number) {
  // 17 characters in all: M0000000000000001 passes, while the same digits without the M do not.
  // Only the shape is tested, not whether the digits form a real day. The length is compared
  // first, so front() is never reached on an empty string.
  constexpr std::size_t kDigits = 16;
  return number.size() == kDigits + 1 && number.front() == 'M' &&
         std::all_of(number.begin() + 1, number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Any text that matches neither word counts as Beneficiary; an unknown word is not reported.
Category categoryOf(std::string_view text) {
  if (sameWord(text, "Solicitantes")) return Category::Applicant;
  return sameWord(text, "Empleados") ? Category::Employee : Category::Beneficiary;
}

// Answers with the message to show, or an empty string when the day is accepted. Both ends count:
// for a programme from the 10th to the 12th, the 12th passes and the 13th does not. PCR must hold
// the row of this programme.
std::string HcuTable::dayOutsideProgramme() const {
  if (FECHAINI >= PCR.FECHAINI && FECHAINI <= PCR.FECHAFINAL) return {};
  return "Fecha No esta en Rango";
}

// Compares with the class current in HCU, which must therefore be the one this attendance belongs
// to. Empty means that the days agree.
std::string EhcuTable::dayUnlikeItsClass() const {
  if (FECHAINI.value() == HCU.FECHAINI.value()) return {};
  return "La clase es de otro día";
}

bool EhcTable::withoutProgramme() const { return isMadeUpProgrammeNumber(CNSPCR.text()); }

// True when a key change merely swaps one made-up programme number for another, with course and
// person unchanged. A move from a made-up number to a real one, or the reverse, answers false.
bool EhcTable::staysItself(const Record& fromKey, const Record& toKey) const {
  const Fields& key = uniqueKey().components();
  // A key record holds its values in the order of the key's components, so a field's position
  // there is its index in the record. The field must be part of the key.
  const auto of = [&](const Record& values, const Field& field) {
    return textOf(values[std::find(key.begin(), key.end(), &field) - key.begin()]);
  };
  return of(fromKey, CURSO) == of(toKey, CURSO) &&
         of(fromKey, DOCTO_IDENT) == of(toKey, DOCTO_IDENT) &&
         isMadeUpProgrammeNumber(of(fromKey, CNSPCR)) && isMadeUpProgrammeNumber(of(toKey, CNSPCR));
}

// Points to the calling thread's objects, so the list must not be handed to another thread. The
// schema is defined from it in this order, which is that of the declarations above; a table left
// out would not be created.
std::vector<Table*> allTables() {
  return {&MTD, &VSV, &DEP, &CIU, &DTR, &DTS, &DTX, &EMP, &SOL, &AXT, &FSV, &CPR, &CHQ, &OID, &POHA,
      &EOH, &WDUM, &RFM, &DEE, &EPR, &EPRX, &PFE, &ITT, &AUL, &TET, &MND, &A_MND, &MNDC, &HABT,
      &HAB, &CUR, &CHA, &CURR, &PGC, &PGH, &PCR, &HCU, &PCRR, &IDD, &CEVO, &CEVP, &CEVV, &HEVQ,
      &CURN, &EHC, &EHCU, &EHCV, &EOHV, &EHA, &ESR, &ESRC, &KVXUSR, &KVXPRO, &KVXCTL, &KVXARC,
      &KVXCMP, &KVXLOG};
}

// The trades name their selection questions by code alone, which no relation can say.
void IddTable::refuseWhileNamed(const Record& key) const {
  // The key is the code, then the kind; "S" is that of the selection questions.
  if (clip(textOf(key.at(1))) != "S") return;
  // Column and value both go through the field's sort form, so that they are compared alike. One
  // row is enough to prove use, hence the limit.
  sql::Statement query(
      "SELECT 1 FROM " + OID.sqlName() + " WHERE " + OID.IND_DESCR.sortExpression() + " = ");
  query.bind(OID.IND_DESCR.sortValue(key.at(0))) << " LIMIT 1";
  bool named = false;
  query.run([&](const sql::Row&) { named = true; });
  // Thrown only once the query has finished; a code that no row of OID names returns normally.
  if (named) throw sql::Error(sql::Fault::InUse, OID.title());
}

}  // namespace tq
