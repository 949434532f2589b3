// The payroll support library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

class ErrorClass;
class IniClass;

/// A text as one complete SQL literal, whatever it holds.
std::string FNSQLFMT(std::string_view text);

/// The value of a system variable; `byDefault` if the system has no such variable.
std::string LEERVSV(std::string_view identifier, std::uint8_t flag, std::string_view description,
    std::string_view type, std::string_view byDefault);

/// The code of the descriptor that a word names, whose row is left in DTR. Blank, and DTR clear,
/// if it names none.
std::string VERDTR(std::string_view word, std::uint8_t flag);

/// Whether the user's group is offered the payroll concept in KVX::SELFSV.
bool O_VERSELFSV(std::uint8_t first, std::uint8_t second);

}  // namespace tq

// The library keeps no state, so there is nothing to start or stop.
namespace TQLQ {
inline void INIT(tq::ErrorClass* /*errors*/, tq::IniClass* /*settings*/) {}
inline void KILL() {}
}  // namespace TQLQ
