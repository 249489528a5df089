# SPDX-License-Identifier: GPL-3.0-or-later
# qv_rules_library(<name> [DEPS lib...])
# Builds the folder's plain C++ sources (every *.cpp except *_ui.cpp) as the
# static library qv_<name>. Window code of the folder lives in *_ui.cpp and is
# collected into quorvane_ui by app/.
function(qv_rules_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_ui\\.cpp$")
  add_library(qv_${name} STATIC ${sources} ${ARG_EXTRA})
  set_target_properties(qv_${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_include_directories(qv_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(qv_${name} PUBLIC ${ARG_DEPS})
endfunction()
