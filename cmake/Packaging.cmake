# Packages of the installed tree: a .deb on Linux (`cpack -G DEB` in the build folder, or the `package` target); on
# Windows a portable .zip and an installer made by NSIS (windows/NSIS.template.in).

# Freedesktop systems get Debian's copyright file instead (res/), Windows its licence beside the game (windows/).
if(NOT TARGET quarvex_desktop_files AND NOT WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VENDOR "${QUARVEX_DEVELOPER}")

# The Debian source package (packaging/debian) is the one home of what the .deb says of itself: its description,
# its own dependencies and its section come from debian/control, its revision from debian/changelog. So CPack's
# .deb and the one Debian's tools build from the release tarball are the same package, with the same files.
set(debian_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_dir}/control ${debian_dir}/changelog)
file(READ ${debian_dir}/control control)
string(FIND "${control}" "\nPackage: quarvex\n" binary_start)
string(SUBSTRING "${control}" ${binary_start} -1 binary_paragraph)
# The value of a field of the binary package, its continuation lines included, in var.
function(quarvex_control_field name var)
  if(NOT binary_paragraph MATCHES "\n${name}:[ ]*([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "packaging/debian/control: the package has no ${name}")
  endif()
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
function(quarvex_expect_control what value expected)
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "packaging/debian/control: ${what} is '${value}', the build's is '${expected}'")
  endif()
endfunction()

quarvex_control_field(Description description)
string(REGEX MATCH "^[^\n]*" synopsis "${description}")
quarvex_expect_control("the synopsis" "${synopsis}" "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${synopsis}")
# Debian shows the synopsis, then this, wrapped as written: the lines without their leading space, " ." empty.
string(FIND "${description}" "\n" synopsis_end)
string(SUBSTRING "${description}" ${synopsis_end} -1 body)
string(REPLACE "\n ." "\n" body "${body}")
string(REPLACE "\n " "\n" body "${body}")
string(SUBSTRING "${body}" 1 -1 CPACK_DEBIAN_PACKAGE_DESCRIPTION)
# Its own dependencies, without debhelper's substitutions (CPack's dpkg-shlibdeps run adds the libraries).
quarvex_control_field(Depends depends)
string(REGEX REPLACE "[ \n]*\\$\\{[^}]*\\},?" "" depends "${depends}")
string(REGEX REPLACE "[ \n]+" " " depends "${depends}")
string(REGEX REPLACE ",$" "" depends "${depends}")
string(STRIP "${depends}" CPACK_DEBIAN_PACKAGE_DEPENDS)
string(REGEX MATCH "\nSection: ([^\n]*)" section "${control}")
set(CPACK_DEBIAN_PACKAGE_SECTION ${CMAKE_MATCH_1})
string(REGEX MATCH "\nMaintainer: ([^\n]*)" maintainer "${control}")
quarvex_expect_control("the Maintainer" "${CMAKE_MATCH_1}" "${QUARVEX_MAINTAINER}")
set(CPACK_PACKAGE_CONTACT "${QUARVEX_MAINTAINER}")
string(REGEX MATCH "\nHomepage: ([^\n]*)" homepage "${control}")
quarvex_expect_control("the Homepage" "${CMAKE_MATCH_1}" "${QUARVEX_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUARVEX_HOMEPAGE}")

file(STRINGS ${debian_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^quarvex \\(([^)]*)-([^-)]+)\\) ")
  message(FATAL_ERROR "packaging/debian/changelog does not begin with a quarvex (VERSION-REVISION) entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog's newest entry is for ${CMAKE_MATCH_1}, NEWS names "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}-1 (dch -v ${PROJECT_VERSION}-1)")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})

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
# Debian keeps games in /usr/games (the top-level install rule reads this when CPack installs), and the Debian
# changelog beside the upstream one, as dh_installchangelogs puts it (res/).
if(NOT WIN32)
  set(CPACK_CUSTOM_INSTALL_VARIABLES QUARVEX_GAME_DIR=games QUARVEX_DEBIAN_CHANGELOG=ON)
endif()
# dpkg-shlibdeps (package dpkg-dev) derives the Qt and C++ runtime dependencies from the executable; CPack
# finds the executable with the file utility.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

if(QUARVEX_PACKAGE_GENERATOR STREQUAL "DEB")
  set(QUARVEX_DEB_TOOLS_SEVERITY WARNING)
  include(${CMAKE_CURRENT_LIST_DIR}/DebPackageTools.cmake)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/DebPackageTools.cmake)
endif()

include(CPack)
