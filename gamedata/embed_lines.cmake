# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DINPUT=<file.txt> -DOUTPUT=<file.inc> -DCOUNT=<rows> -P embed_lines.cmake
#
# Turns a UTF-8 text file with one row per line into a list of macro calls,
#   QV_ROW(<index>, "<index as three digits>", "<row bytes as \x escapes>")
# one per row, to be included by gamedata.cpp inside an array initialiser.
# Every byte is written as an escape, so the generated source does not depend
# on the compiler's source character set.
#
# The build fails when the file does not hold exactly COUNT rows, or when a row
# is empty, carries a carriage return or a tab, or the file starts with a BOM.

cmake_minimum_required(VERSION 3.25)

foreach(var INPUT OUTPUT COUNT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_lines.cmake: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(TOLOWER "${hex}" hex)
if(hex MATCHES "^efbbbf")
  message(FATAL_ERROR "${INPUT}: starts with a byte order mark")
endif()

# One byte per list-free token ("e3 81 82 0a "), so that the split below only
# sees whole bytes.
string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
if(bytes MATCHES "(^| )0d ")
  message(FATAL_ERROR "${INPUT}: carriage return found; rows must end with a line feed only")
endif()
if(bytes MATCHES "(^| )09 ")
  message(FATAL_ERROR "${INPUT}: tab found in a row")
endif()
# A final line feed ends the last row; it does not start another one.
string(REGEX REPLACE "0a $" "" bytes "${bytes}")

set(rows "")
if(NOT bytes STREQUAL "")
  string(REPLACE "0a " ";" rows "${bytes}")
endif()
list(LENGTH rows count)
# Count the separators as well, so that the row count does not depend on how
# lists treat empty entries: n line feeds separate n + 1 rows.
string(REGEX MATCHALL "(^| )0a " feeds "${bytes}")
list(LENGTH feeds feedCount)
if(NOT bytes STREQUAL "")
  math(EXPR rowCount "${feedCount} + 1")
else()
  set(rowCount 0)
endif()
if(NOT rowCount EQUAL COUNT)
  message(FATAL_ERROR "${INPUT}: ${rowCount} rows, expected ${COUNT}")
endif()
if(NOT count EQUAL rowCount)
  message(FATAL_ERROR "${INPUT}: empty row found (every row needs a text)")
endif()

get_filename_component(inputName "${INPUT}" NAME)
set(out "// Generated from ${inputName} by embed_lines.cmake; do not edit.\n")
set(index 0)
foreach(row IN LISTS rows)
  if(row STREQUAL "")
    math(EXPR line "${index} + 1")
    message(FATAL_ERROR "${INPUT}: row ${index} (line ${line}) is empty")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f]) " "\\\\x\\1" escaped "${row}")
  set(digits "00${index}")
  string(LENGTH "${digits}" len)
  math(EXPR start "${len} - 3")
  string(SUBSTRING "${digits}" ${start} 3 digits)
  string(APPEND out "QV_ROW(${index}, \"${digits}\", \"${escaped}\")\n")
  math(EXPR index "${index} + 1")
endforeach()

# Rewrite only on a change, so that a touched but equal data file does not
# recompile gamedata.cpp.
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL out)
  file(WRITE "${OUTPUT}" "${out}")
endif()
