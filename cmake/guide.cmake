# SPDX-License-Identifier: GPL-3.0-or-later
# The player's guide that the editor shows (its ガイド window): the README's
# title and its sections for players, from "## What it is" up to
# "## Development", where the sections for developers begin. Every picture
# of the guide must be a PNG of deploy/screenshots/, all of which are
# compiled in beside it, under the names the README gives them.
#   cmake -DROOT=<source folder> -DOUT=<guide.md> -P guide.cmake
set(readme_path "${ROOT}/README.md")
file(READ "${readme_path}" readme)
string(REPLACE "\r\n" "\n" readme "${readme}")

string(FIND "${readme}" "\n" title_end)
if(title_end EQUAL -1)
  message(FATAL_ERROR "${readme_path}: no title line")
endif()
string(SUBSTRING "${readme}" 0 ${title_end} title)
if(NOT title MATCHES "^# ")
  message(FATAL_ERROR "${readme_path}: the first line is not the title (# ...)")
endif()

string(FIND "${readme}" "\n## What it is\n" start)
string(FIND "${readme}" "\n## Development\n" end)
if(start EQUAL -1 OR end EQUAL -1 OR end LESS start)
  message(FATAL_ERROR "${readme_path}: the guide runs from '## What it is' to '## Development'; one is missing")
endif()
math(EXPR start "${start} + 1")
math(EXPR length "${end} + 1 - ${start}")
string(SUBSTRING "${readme}" ${start} ${length} body)

string(REGEX MATCHALL "!\\[[^]]*\\]\\([^)]*\\)" pictures "${body}")
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "^!\\[[^]]*\\]\\(([^) ]*).*$" "\\1" path "${picture}")
  if(NOT path MATCHES "^deploy/screenshots/[^/]+\\.png$" OR NOT EXISTS "${ROOT}/${path}")
    message(FATAL_ERROR "${readme_path}: the guide's picture ${path} is not a PNG of deploy/screenshots/")
  endif()
endforeach()

file(WRITE "${OUT}" "${title}\n\n${body}")
