#include "platform/dv55/globals.h"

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

}  // namespace tq
