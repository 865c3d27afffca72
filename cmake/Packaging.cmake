# Packages of the installed tree: a .deb on Linux (`cpack -G DEB` in the build folder, or the `package` target); on
# Windows a portable .zip and an installer made by NSIS (windows/NSIS.template.in).

# Freedesktop systems get Debian's copyright file instead (res/), Windows its licence beside the game (windows/).
if(NOT TARGET quarvex_desktop_files AND NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VENDOR "${QUARVEX_DEVELOPER}")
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
if(WIN32)
  set(QUARVEX_PACKAGE_GENERATOR ZIP NSIS)
  set(CPACK_GENERATOR ${QUARVEX_PACKAGE_GENERATOR})
  set(CPACK_SYSTEM_NAME windows-x64)
  # The zip unpacks into a folder of that name, holding the game and what it needs.
  set(QUARVEX_WINDOWS_PACKAGE_NAME quarvex-${PROJECT_VERSION}-windows-x64)
  set(CPACK_PACKAGE_FILE_NAME ${QUARVEX_WINDOWS_PACKAGE_NAME})
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Quarvex)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quarvex)
  set(CPACK_NSIS_PACKAGE_NAME Quarvex)
  set(CPACK_NSIS_DISPLAY_NAME Quarvex)
  set(CPACK_NSIS_INSTALLED_ICON_NAME quarvex.exe)
  set(CPACK_NSIS_MUI_ICON ${QUARVEX_ICO_FILE})
  set(CPACK_NSIS_MUI_UNIICON ${QUARVEX_ICO_FILE})
  set(CPACK_NSIS_URL_INFO_ABOUT "${QUARVEX_HOMEPAGE}")
  set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
  set(CPACK_NSIS_EXECUTABLE makensis)
  # Ours in place of CMake's: per machine or per user, one Start menu entry, nothing left behind.
  list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/windows)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUARVEX_HOMEPAGE}")
# Debian keeps games in /usr/games (the top-level install rule reads this when CPack installs).
if(NOT WIN32)
  set(CPACK_CUSTOM_INSTALL_VARIABLES QUARVEX_GAME_DIR=games)
endif()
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
