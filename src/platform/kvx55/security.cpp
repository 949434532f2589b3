/*
 * Answers questions about rights from the security tables, and writes their first rows and the
 * audit log. Each table has one shared record: a function reads a row into it by key and builds
 * its answer from the fields. signIn() sets the user and group that later questions are asked for.
 * O_VERIFI() leaves its result in global flags, which hold only until its next call.
 */
#include "platform/kvx55/security.h"

#include "platform/dv55/globals.h"
#include "platform/dv55/tables.h"
#include "platform/runtime/display.h"
#include "platform/runtime/text.h"
#include "platform/sql/database.h"

namespace tq {
namespace {

constexpr const char* kAdministrators = "ADM";
constexpr const char* kEveryWindow = "*";

std::string flags(std::initializer_list<std::int32_t> values) {
  std::string text;
  for (const std::int32_t value : values) text += value != 0 ? '1' : '0';
  return text;
}

}  // namespace

void foundSecurity() {
  KVXUSR.USUARIO = sql::connection().user();
  KVXUSR.GRUPO = kAdministrators;
  KVXUSR.COMPANIA = "01";
  KVXUSR.add();

  // The security definition needs a row of its own, because O_VERIFI() does not fall back to "*"
  // for it.
  for (const char* procedure : {kEveryWindow, kSecurityDefinition}) {
    KVXPRO.clear();
    KVXPRO.APLICACION = KVX::APLICACION;
    KVXPRO.PROCESO = procedure;
    KVXPRO.GRUPO = kAdministrators;
    KVXPRO.ACCESO = KVXPRO.A_ADI = KVXPRO.A_MOD = KVXPRO.A_BOR = 1;
    KVXPRO.add();
  }

  std::vector<Record> audited;
  for (const Table* table : allTables()) {
    if (table->isSecondView()) continue;
    KVXARC.clear();
    // The tag is what turns auditing on: a table whose tag is blank is not audited.
    KVXARC.ARCHIVO = KVXARC.ETIQUETA = table->label();
    audited.push_back(KVXARC.record());
  }
  KVXARC.add(audited);
}

bool signIn() {
  const Turn turn;
  KVX::USUARIO = GLO::USUARIO = sql::connection().user();
  const bool known = KVXUSR.KVXUSRLLAVE.read(KVX::USUARIO);
  KVX::GRUPO = KVXUSR.GRUPO.text();
  GLO::CIAUSR = KVXUSR.COMPANIA.text();
  return known;
}

bool O_VERIFI(
    const std::string& user, const std::string& application, const std::string& procedure) {
  const Turn turn;
  // Cleared before the first return, so a refusal never leaves the flags of an earlier call.
  KVX::A_ADI = KVX::A_MOD = KVX::A_BOR = KVX::A_VERONLY = 0;
  if (!KVXUSR.KVXUSRLLAVE.read(user)) return false;
  // Control and field rights must follow a user who has just been moved to another group.
  if (user == KVX::USUARIO) KVX::GRUPO = KVXUSR.GRUPO.text();

  // The reads below replace the record in KVXPRO, which may be the one that the window-rights form
  // is editing.
  const KeptRecord beingEdited(KVXPRO);
  // The procedure's own row wins over "*" even when it grants less: with ACCESO 0 there and 1
  // under "*", the group is refused.
  if (!KVXPRO.KVXPROLLAVE.read(application, procedure, KVXUSR.GRUPO) &&
      procedure != kSecurityDefinition) {
    KVXPRO.KVXPROLLAVE.read(application, kEveryWindow, KVXUSR.GRUPO);
  }
  if (KVXPRO.ACCESO == 0) return false;
  KVX::A_ADI = KVXPRO.A_ADI != 0 ? 1 : 0;
  KVX::A_MOD = KVXPRO.A_MOD != 0 ? 1 : 0;
  KVX::A_BOR = KVXPRO.A_BOR != 0 ? 1 : 0;
  KVX::A_VERONLY = KVXPRO.A_VERONLY != 0 ? 1 : 0;
  return true;
}

std::string LEERSPR(const std::string& application, const std::string& procedure) {
  bool any = false;
  // The group is not asked for: one row for whichever group makes the answer "1", and LEERSCC()
  // then looks up the user's own.
  sql::Statement query("SELECT 1 FROM KVXCTL WHERE APLICACION = ");
  ((query.bind(application) << " AND PROCESO = ").bind(procedure) << " LIMIT 1")
      .run([&](const sql::Row&) { any = true; });
  return any ? "1" : "0";
}

std::string LEERSCC(const std::string& application, const std::string& procedure,
    const std::string& control, const std::string& group) {
  KVXCTL.KVXCTLLLAVE.read(application, procedure, control, group);
  return padded(KVXCTL.SCCNOEJEC, 1) + padded(KVXCTL.SCCVER, 1);
}

std::string LEERSFL(const std::string& table, std::uint8_t /*flag*/) {
  KVXARC.KVXARCLLAVE.read(table);
  // SFLSEGT is the last character, at index 20, after 18 of tag and two flags. Guard counts from
  // the end, so new flags cannot simply be appended.
  return padded(KVXARC.ETIQUETA, 18) + flags({KVXARC.SFLSEGC, KVXARC.SFLSEGU, KVXARC.SFLSEGT});
}

std::string LEERSFC(const std::string& table, const std::string& field, const std::string& group) {
  KVXCMP.KVXCMPLLAVE.read(table, field, group);
  return padded(KVXCMP.SFCPROMPT, 20) +
         flags({KVXCMP.SFCNC, KVXCMP.SFCNR, KVXCMP.SFCSR, KVXCMP.SFCNV, KVXCMP.SFCNM});
}

void MAKELOG(const std::string& tag, const std::string& table, const std::string& image,
    std::uint8_t action, const std::string& user, Day day, TimeOfDay time) {
  // The tag may come padded to 18 characters, as LEERSFL() gives it.
  KVXLOG.ETIQUETA = clip(tag);
  KVXLOG.ARCHIVO = table;
  KVXLOG.IMAGEN.set(Bytes{image});
  KVXLOG.ACCION = action;
  KVXLOG.USUARIO = user;
  KVXLOG.FECHA = day;
  KVXLOG.HORA = time;
  KVXLOG.add();
}

}  // namespace tq
