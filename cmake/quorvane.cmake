# SPDX-License-Identifier: GPL-3.0-or-later
# Libraries of the subsystem folders and the include roots that keep their
# boundaries.
#
# Every folder builds up to two static libraries: qv_<folder> from its plain
# C++ sources (every *.cpp and *.h but *_ui.*; no Qt) and qv_<folder>_ui from
# its window sources (*_ui.cpp, *_ui.h). Sources include headers by their folder,
# "party/charrecord.h", and find them through include roots in the build
# tree, never through the source tree itself:
#   - a library's own root holds its folder, whole: its sources see every
#     header of their own folder;
#   - its exported root holds links to the headers it exports, and only
#     those; a library that links it sees them, and nothing else of the folder.
# So a header is reachable only from its own folder and from libraries that
# link the library exporting it: a panel of one folder cannot include another
# folder's panel, nor the main window's header, because its library links
# neither. A file's name shows its layer: window code is *_ui.cpp and *_ui.h,
# everything else is plain C++.

set(QV_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include-roots)

# The root that holds `folder` whole, for the folder's own libraries.
function(qv_own_root folder out)
  set(root ${QV_INCLUDE_ROOTS}/own-${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# Makes `headers` of `folder` (file names) what `target` gives its dependants.
function(qv_export_headers target folder)
  set(root ${QV_INCLUDE_ROOTS}/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARGN)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder}/${header})
      message(FATAL_ERROR "${target} exports ${folder}/${header}, which does not exist")
    endif()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} INTERFACE ${root})
endfunction()

# qv_rules_library(<name> [DEPS lib...])
# qv_<name> from the folder's plain C++ sources. It exports every header of
# the folder but the window headers (*_ui.h), which belong to qv_<name>_ui.
function(qv_rules_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_ui\\.cpp$")
  add_library(qv_${name} STATIC ${sources})
  set_target_properties(qv_${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  qv_own_root(${name} own)
  target_include_directories(qv_${name} PRIVATE ${own})
  target_link_libraries(qv_${name} PUBLIC ${ARG_DEPS})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER headers EXCLUDE REGEX "_ui\\.h$")
  qv_export_headers(qv_${name} ${name} ${headers})
endfunction()

# qv_window_library(<name> [DEPS lib...] [PRIVATE_DEPS lib...] [SOURCES file...])
# qv_<name>_ui from the folder's window sources (*_ui.cpp, *_ui.h) and
# SOURCES (resources). It links Qt Widgets and the folder's rules library,
# exports its window headers, and passes on the usage of DEPS (what those
# headers include); PRIVATE_DEPS are for its sources alone.
function(qv_window_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;SOURCES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_ui.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_ui.h)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*_ui.h)
  add_library(qv_${name}_ui STATIC ${sources} ${ARG_SOURCES})
  qv_own_root(${name} own)
  target_include_directories(qv_${name}_ui PRIVATE ${own})
  target_link_libraries(qv_${name}_ui PUBLIC Qt6::Widgets ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(TARGET qv_${name})
    target_link_libraries(qv_${name}_ui PUBLIC qv_${name})
  endif()
  qv_export_headers(qv_${name}_ui ${name} ${headers})
endfunction()
