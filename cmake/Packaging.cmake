# Packages of the installed tree: a .deb on Linux (`cpack -G DEB` in the build folder, or the `package` target).

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME quarvex)
set(CPACK_PACKAGE_VENDOR "The Quarvex team")
# The About window's contact address (QUARVEX_EMAIL, top-level CMakeLists.txt); a .deb's Maintainer needs one.
set(CPACK_PACKAGE_CONTACT "${CPACK_PACKAGE_VENDOR} <${QUARVEX_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quarvex shows a 4x4x4 colour cube in isometric view. Small buttons turn single layers a quarter turn, "
    "large buttons turn the whole cube; a new game scrambles it with 2 to 10 random moves, and Start Over and "
    "Next Hint lead back to the solved cube.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# Kept apart from CPACK_GENERATOR, which include(CPack) overwrites with the source generators; the tests read it.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(QUARVEX_PACKAGE_GENERATOR DEB)
  set(CPACK_GENERATOR ${QUARVEX_PACKAGE_GENERATOR})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps (package dpkg-dev) derives the Qt and C++ runtime dependencies from the executable.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The stand-ins for the window's fonts (ui/shared/FontSubstitutes.cpp); without them Qt picks some other face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation | fonts-dejavu-core")

include(CPack)
