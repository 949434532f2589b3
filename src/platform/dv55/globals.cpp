/*
 * Defines the process-wide values and arranges for them to survive a wait for the database. While
 * statics are initialised, the initialiser of a constant registers a function with
 * keepAcrossWaits. That function copies every value into a Values and returns a second function
 * that writes the copies back. A value added here needs a member, a place in the capture and an
 * assignment, or a wait can lose it.
 */
#include "platform/dv55/globals.h"

#include "platform/runtime/display.h"

namespace tq {

std::string KVX::USUARIO;
std::string KVX::APLICACION = "TQCO4";
std::string KVX::GRUPO;
std::string KVX::PROCESO;
std::string KVX::CNFOPCION = TQCO4_VERSION;
std::uint8_t KVX::A_ADI, KVX::A_MOD, KVX::A_BOR, KVX::A_VERONLY;
KVX::PayrollSelection KVX::SELFSV;

std::string GLO::USUARIO;
std::string GLO::CIAUSR;
std::string GLO::INDICE;
std::string GLO::INDICEMTD;
GLO::Descriptor GLO::QCL;

namespace {

// Filled by position, so members must stay in the order of the capture below: two swapped strings
// would still compile and be restored into each other's variables.
struct Values {
  std::string kvxUser, application, group, procedure, version;
  std::uint8_t add, change, remove, viewOnly;
  KVX::PayrollSelection payroll;
  std::string gloUser, company, index, codeTable;
  GLO::Descriptor descriptor;
};

// A window that waits for the database finds its rights and lookup index as it left them.
const bool kept = (keepAcrossWaits([] {
  return [values = Values{KVX::USUARIO, KVX::APLICACION, KVX::GRUPO, KVX::PROCESO, KVX::CNFOPCION,
              KVX::A_ADI, KVX::A_MOD, KVX::A_BOR, KVX::A_VERONLY, KVX::SELFSV, GLO::USUARIO,
              GLO::CIAUSR, GLO::INDICE, GLO::INDICEMTD, GLO::QCL}] {
    KVX::USUARIO = values.kvxUser;
    KVX::APLICACION = values.application;
    KVX::GRUPO = values.group;
    KVX::PROCESO = values.procedure;
    KVX::CNFOPCION = values.version;
    KVX::A_ADI = values.add;
    KVX::A_MOD = values.change;
    KVX::A_BOR = values.remove;
    KVX::A_VERONLY = values.viewOnly;
    KVX::SELFSV = values.payroll;
    GLO::USUARIO = values.gloUser;
    GLO::CIAUSR = values.company;
    GLO::INDICE = values.index;
    GLO::INDICEMTD = values.codeTable;
    GLO::QCL = values.descriptor;
  };
}),
    true);

}  // namespace

}  // namespace tq
