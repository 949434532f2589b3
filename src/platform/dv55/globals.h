// The values that exist once for the process. Read or write them only while holding the turn, as
// every window does; one that must outlast a wait for the user has to be copied. A wait for the
// database leaves them as they were.
#pragma once

#include <cstdint>
#include <string>

namespace tq {

namespace KVX {
extern std::string USUARIO;
extern std::string APLICACION;
extern std::string GRUPO;
extern std::string PROCESO;
extern std::string CNFOPCION;

// What O_VERIFI last found: may add, may change, may delete, may only view.
extern std::uint8_t A_ADI, A_MOD, A_BOR, A_VERONLY;

/// What O_VERSELFSV is asked about.
struct PayrollSelection {
  std::string CONCEPTO;
};
extern PayrollSelection SELFSV;
}  // namespace KVX

namespace GLO {
extern std::string USUARIO;
extern std::string CIAUSR;
/// The descriptor whose values QIDU0's lists show.
extern std::string INDICE;
/// The table of MTD that COMUN::BRWMTD shows.
extern std::string INDICEMTD;

struct Descriptor {
  std::string code;
  bool perCompany = false;
};
extern Descriptor QCL;
}  // namespace GLO

}  // namespace tq
