# Packages of the installed tree: a .deb on Linux (`cpack -G DEB` in the build folder, or the `package` target).

# Freedesktop systems get Debian's copyright file instead (res/).
if(NOT TARGET quarvex_desktop_files)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VENDOR "The Quarvex team")
set(CPACK_PACKAGE_CONTACT "${QUARVEX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows the summary as the synopsis, then this, wrapped as written.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quarvex draws a 4x4x4 colour cube in isometric view, so that its top, left\n"
  "and right faces show at once. Small buttons around the drawing turn single\n"
  "layers of the cube a quarter turn; large buttons turn the whole cube to\n"
  "bring the hidden faces into view. Turn every face back to a single colour\n"
  "to win.\n"
  "\n"
  "A new game scrambles the solved cube with a chosen number of random moves,\n"
  "from 2 to 10. Start Over returns to the scrambled position, and Next Hint\n"
  "then undoes the scramble one move at a time.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The folders of the package do not follow the umask of whoever packs it; cpack stamps every member with
# SOURCE_DATE_EPOCH, which DebPackageTools.cmake sets before it packs (cmake/Reproducible.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageModes.cmake)
set(CPACK_QUARVEX_SOURCE_DATE_EPOCH ${QUARVEX_SOURCE_DATE_EPOCH})

# Kept apart from CPACK_GENERATOR, which include(CPack) overwrites with the source generators; the tests read it.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(QUARVEX_PACKAGE_GENERATOR DEB)
  set(CPACK_GENERATOR ${QUARVEX_PACKAGE_GENERATOR})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUARVEX_HOMEPAGE}")
# Debian keeps games in /usr/games (the top-level install rule reads this when CPack installs).
set(CPACK_CUSTOM_INSTALL_VARIABLES QUARVEX_GAME_DIR=games)
# dpkg-shlibdeps (package dpkg-dev) derives the Qt and C++ runtime dependencies from the executable; CPack
# finds the executable with the file utility.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The metric-compatible stand-ins for the window's fonts (ui/shared/FontSubstitutes.cpp): with any other face some
# captions no longer fit as they were laid out. A dependency, since Qt's own already satisfies DejaVu. Qt's own
# translations, for the message boxes' buttons in the player's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")

if(QUARVEX_PACKAGE_GENERATOR STREQUAL "DEB")
  set(QUARVEX_DEB_TOOLS_SEVERITY WARNING)
  include(${CMAKE_CURRENT_LIST_DIR}/DebPackageTools.cmake)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/DebPackageTools.cmake)
endif()

include(CPack)
