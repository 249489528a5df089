# SPDX-License-Identifier: GPL-3.0-or-later
# Game-text templates: the compiled-in tables and portraits as files a user
# can copy into their own data folder and edit (README, "Your own game texts").
# Both packages, the Debian one and the Windows one, carry them.
function(qv_install_gametext_templates destination)
  file(GLOB templates CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/gamedata/*.txt)
  list(FILTER templates EXCLUDE REGEX "/CMakeLists\\.txt$")
  install(FILES ${templates} DESTINATION ${destination})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/gamedata/portraits/ DESTINATION ${destination}
    FILES_MATCHING PATTERN "img*.png")
endfunction()
