// The common lookups library.
#pragma once

namespace tq {
class ErrorClass;
class IniClass;
}  // namespace tq

namespace COMUN {
/// The cities. The chosen one is left in CIU, and its department in DEP.
void BRWCIU();
/// The rows of MTD whose index is GLO::INDICEMTD.
void BRWMTD();
}  // namespace COMUN

// The library keeps no state, so there is nothing to start or stop.
namespace TQCOMUN {
inline void INIT(tq::ErrorClass* /*errors*/, tq::IniClass* /*settings*/) {}
inline void KILL() {}
}  // namespace TQCOMUN
