# Builds the .deb with CPack into a fresh WORK_DIR and fails unless it holds exactly the files of MANIFEST
# (under PACKAGE_PREFIX) and depends on the Qt Widgets and C++ runtime libraries and the Liberation fonts.
# Leaves the package as WORK_DIR/quarvex.deb and its files unpacked in WORK_DIR/root for the tests after it.
# cmake -DCPACK=<cpack> -DDPKG_DEB=<dpkg-deb> -DCONFIG=<CPackConfig.cmake> -DWORK_DIR=<folder>
#       -DPACKAGE_PREFIX=/usr -DMANIFEST=<file> -P CheckDebPackage.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${WORK_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages package_count)
if(NOT result EQUAL 0 OR NOT package_count EQUAL 1)
  message(FATAL_ERROR "cpack made ${package_count} packages (exit ${result}):\n${output}")
endif()

set(package "${WORK_DIR}/quarvex.deb")
file(RENAME ${packages} "${package}")
execute_process(COMMAND "${DPKG_DEB}" -x "${package}" "${WORK_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND "${DPKG_DEB}" -c "${package}" OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
# Lines end in the member's path, "./usr/bin/quarvex"; folders end in "/" and are left out.
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" members "${listing}")
list(TRANSFORM members STRIP)
list(SORT members)
file(STRINGS "${MANIFEST}" expected)
list(TRANSFORM expected PREPEND ".${PACKAGE_PREFIX}/")
if(NOT members STREQUAL expected)
  message(FATAL_ERROR "the package does not hold the installed files.\n  expected: ${expected}\n  found: ${members}")
endif()

execute_process(COMMAND "${DPKG_DEB}" -f "${package}" Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6 fonts-liberation)
  if(NOT depends MATCHES "(^|[ ,])${library}( |,|$)")
    message(FATAL_ERROR "the package's Depends lacks ${library}: ${depends}")
  endif()
endforeach()
