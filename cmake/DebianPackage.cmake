# The Debian package, made the one way a distribution makes it: `cmake --build build --target package` builds the
# tree's files with packaging/debian as debian/ through dpkg-buildpackage (cmake/DebianPackageBuild.cmake) and
# leaves the .deb in the build folder as quarvex_<version>_<architecture>.deb.

# packaging/debian/control and the changelog say again what the tree says of itself; the configure step stops
# where they disagree, so a release cannot carry two versions, maintainers or home pages.
set(debian_dir ${PROJECT_SOURCE_DIR}/packaging/debian)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_dir}/control ${debian_dir}/changelog)
file(READ ${debian_dir}/control control)
function(quarvex_expect_control what pattern expected)
  if(NOT control MATCHES "${pattern}")
    message(FATAL_ERROR "packaging/debian/control has no ${what}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL expected)
    message(FATAL_ERROR "packaging/debian/control: ${what} is '${CMAKE_MATCH_1}', the build's is '${expected}'")
  endif()
endfunction()
quarvex_expect_control("the synopsis" "\nDescription: ([^\n]*)" "${PROJECT_DESCRIPTION}")
quarvex_expect_control("the Maintainer" "\nMaintainer: ([^\n]*)" "${QUARVEX_MAINTAINER}")
quarvex_expect_control("the Homepage" "\nHomepage: ([^\n]*)" "${QUARVEX_HOMEPAGE}")

file(STRINGS ${debian_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^quarvex \\(([^)]*)-([^-)]+)\\) ")
  message(FATAL_ERROR "packaging/debian/changelog does not begin with a quarvex (VERSION-REVISION) entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog's newest entry is for ${CMAKE_MATCH_1}, NEWS names "
                      "${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}-1 (dch -v ${PROJECT_VERSION}-1)")
endif()
set(QUARVEX_DEB_VERSION ${CMAKE_MATCH_1}-${CMAKE_MATCH_2})

# Where the .deb lands; the architecture is dpkg's, on a system that has it.
find_program(QUARVEX_DPKG dpkg)
if(QUARVEX_DPKG)
  execute_process(COMMAND ${QUARVEX_DPKG} --print-architecture OUTPUT_VARIABLE arch
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(QUARVEX_DEB_FILE ${PROJECT_BINARY_DIR}/quarvex_${QUARVEX_DEB_VERSION}_${arch}.deb)
endif()

# CMake keeps the name `package` for CPack while a build folder holds CPack's configuration, which a folder
# configured by an older tree, whose .deb CPack made, still does.
file(REMOVE ${PROJECT_BINARY_DIR}/CPackConfig.cmake ${PROJECT_BINARY_DIR}/CPackSourceConfig.cmake)
add_custom_target(package
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -DDEB_VERSION=${QUARVEX_DEB_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/DebianPackageBuild.cmake
  COMMENT "Building the Debian package with dpkg-buildpackage"
  USES_TERMINAL VERBATIM)
