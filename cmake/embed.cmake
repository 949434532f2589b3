# embed(<target> <name> <constant> <glob>) gives the target "embedded/<name>.h", in which
# tq::embedded::<constant> is the text of the matching files, in the order of their names.
function(embed target name constant pattern)
  file(GLOB files CONFIGURE_DEPENDS "${pattern}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(text "")
  foreach(path IN LISTS files)
    file(READ "${path}" content)
    string(APPEND text "${content}\n")
  endforeach()
  file(CONFIGURE OUTPUT "generated/embedded/${name}.h" @ONLY CONTENT [=[#pragma once
namespace tq::embedded {
inline constexpr const char* @constant@ = R"embedded(@text@)embedded";
}
]=])
  target_include_directories(${target} SYSTEM PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/generated")
endfunction()
