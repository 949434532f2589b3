// The descriptor-value library.
#pragma once

namespace tq {
class ErrorClass;
class IniClass;
}  // namespace tq

namespace QIDU0 {
/// The shared values of the descriptor GLO::INDICE; the chosen one is left in DTS.
void SLCDTS();
/// Its values for the company of the user; the chosen one is left in DTX.
void SLCDTX();
}  // namespace QIDU0

// The library keeps no state, so there is nothing to start or stop.
namespace QIDU0 {
inline void INIT(tq::ErrorClass* /*errors*/, tq::IniClass* /*settings*/) {}
inline void KILL() {}
}  // namespace QIDU0
