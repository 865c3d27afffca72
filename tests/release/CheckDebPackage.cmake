# Builds the .deb as a user does, `cmake --build BUILD_DIR --target package`, and fails unless it lands at DEB,
# holds exactly the files of MANIFEST (under /usr) and depends on the Qt Widgets and C++ runtime libraries and the
# Liberation fonts. Leaves a copy as WORK_DIR/quarvex.deb and its files unpacked in WORK_DIR/root for the tests
# after it.
# cmake -DBUILD_DIR=<build folder> -DDEB=<.deb> -DDPKG_DEB=<dpkg-deb> -DWORK_DIR=<folder> -DMANIFEST=<file>
#       -P CheckDebPackage.cmake
file(REMOVE_RECURSE "${WORK_DIR}" "${DEB}")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target package
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${DEB}")
  string(REGEX MATCH "[^\n]*(\n[^\n]*){0,40}$" tail "${output}")
  message(FATAL_ERROR "the package target (exit ${result}) left no ${DEB}:\n${tail}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY_FILE "${DEB}" "${WORK_DIR}/quarvex.deb")

set(package "${WORK_DIR}/quarvex.deb")
execute_process(COMMAND "${DPKG_DEB}" -x "${package}" "${WORK_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND "${DPKG_DEB}" -c "${package}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
# Lines end in the member's path, "./usr/games/quarvex"; folders end in "/" and are left out.
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" members "${listing}")
list(TRANSFORM members STRIP)
list(SORT members)
file(STRINGS "${MANIFEST}" expected)
list(TRANSFORM expected PREPEND "./usr/")
if(NOT members STREQUAL expected)
  message(FATAL_ERROR "the package does not hold the installed files.\n  expected: ${expected}\n  found: ${members}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f "${package}" Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6 fonts-liberation)
  if(NOT depends MATCHES "(^|[ ,])${library}( |,|$)")
    message(FATAL_ERROR "the package's Depends lacks ${library}: ${depends}")
  endif()
endforeach()
