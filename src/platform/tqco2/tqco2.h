// The employee list library.
#pragma once

namespace tq {
class ErrorClass;
class IniClass;
}  // namespace tq

namespace CO2 {
/// The employees. It opens on the document in EMP, and leaves the chosen one there.
void SLCEMP();
}  // namespace CO2

// The library keeps no state, so there is nothing to start or stop.
namespace TQCO2 {
inline void INIT(tq::ErrorClass* /*errors*/, tq::IniClass* /*settings*/) {}
inline void KILL() {}
}  // namespace TQCO2
