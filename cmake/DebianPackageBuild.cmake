# Builds the Debian package of the source tree as it is, changes not yet committed included: lays the tree's files
# out in BINARY_DIR/debian-package/ with packaging/debian as debian/, as the source package unpacks, runs
# dpkg-buildpackage there, and copies the .deb into BINARY_DIR; the laid-out tree goes once the build succeeded.
# cmake -DSOURCE_DIR=<tree> -DBINARY_DIR=<build folder> -DDEB_VERSION=<version-revision> -P DebianPackageBuild.cmake
# DEB_BUILD_OPTIONS is the caller's when set; else the suite, which ./test.sh runs, is left out (nocheck, and the
# nocheck build profile, so its Build-Depends need not be installed) and the build takes QUARVEX_JOBS jobs, or
# one a processor.
cmake_minimum_required(VERSION 3.25)
find_program(DPKG_BUILDPACKAGE dpkg-buildpackage)
if(NOT DPKG_BUILDPACKAGE)
  message(FATAL_ERROR "The Debian package is built by dpkg-buildpackage with debhelper: "
                      "apt-get install dpkg-dev debhelper")
endif()

string(REGEX REPLACE "-[^-]*$" "" upstream "${DEB_VERSION}")
set(work "${BINARY_DIR}/debian-package")
set(tree "${work}/quarvex-${upstream}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${tree}")

# The tree's files: in a clone those git tracks and the new ones it does not ignore, else (a release tarball) all but the build folders in it.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" ls-files --cached --others --exclude-standard WORKING_DIRECTORY "${SOURCE_DIR}"
                  OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${files}")
else()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
  cmake_path(RELATIVE_PATH BINARY_DIR BASE_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE binary_in_tree)
  list(FILTER files EXCLUDE REGEX "^(build|build-[^/]*|\\.cache|${binary_in_tree})/")
endif()
# A file deleted and not yet committed is not in the tree.
list(FILTER files EXCLUDE REGEX "^$")
set(present)
foreach(file IN LISTS files)
  if(EXISTS "${SOURCE_DIR}/${file}")
    list(APPEND present "${file}")
  endif()
endforeach()
list(JOIN present "\n" listing)
file(WRITE "${work}/files.txt" "${listing}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${work}/tree.tar" --files-from=${work}/files.txt
                WORKING_DIRECTORY "${SOURCE_DIR}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${work}/tree.tar" WORKING_DIRECTORY "${tree}"
                COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${work}/tree.tar" "${work}/files.txt")
file(COPY "${tree}/packaging/debian/" DESTINATION "${tree}/debian")

if(NOT DEFINED ENV{DEB_BUILD_OPTIONS})
  if(DEFINED ENV{QUARVEX_JOBS})
    set(jobs $ENV{QUARVEX_JOBS})
  else()
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
  endif()
  set(ENV{DEB_BUILD_OPTIONS} "nocheck parallel=${jobs}")
endif()
if(" $ENV{DEB_BUILD_OPTIONS} " MATCHES " nocheck " AND NOT DEFINED ENV{DEB_BUILD_PROFILES})
  set(ENV{DEB_BUILD_PROFILES} nocheck)
endif()
# dpkg-buildpackage takes the time of the newest changelog entry, as every build of the source package does.
unset(ENV{SOURCE_DATE_EPOCH})
message(STATUS "dpkg-buildpackage in ${tree} (DEB_BUILD_OPTIONS=$ENV{DEB_BUILD_OPTIONS})")
execute_process(COMMAND "${DPKG_BUILDPACKAGE}" --build=binary --no-sign WORKING_DIRECTORY "${tree}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-buildpackage failed (${result}); its output is above")
endif()

file(GLOB debs "${work}/quarvex_${DEB_VERSION}_*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "dpkg-buildpackage made ${count} quarvex packages in ${work}: ${debs}")
endif()
file(COPY ${debs} DESTINATION "${BINARY_DIR}")
# The tree and its build take a hundred megabytes; the -dbgsym package, .buildinfo and .changes stay beside it.
file(REMOVE_RECURSE "${tree}")
get_filename_component(name ${debs} NAME)
message(STATUS "The Debian package: ${BINARY_DIR}/${name}")
