# The game for 64-bit Windows, cross-built with mingw-w64 against the Qt that scripts/windows/build-qt.sh made.
#   QUARVEX_QT_WINDOWS_PREFIX=$(scripts/windows/build-qt.sh) cmake --preset windows
# or  cmake -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/windows/QuarvexWindows.cmake \
#         -DQUARVEX_QT_WINDOWS_PREFIX=$(scripts/windows/build-qt.sh)
# (the prefix is kept in the cache after the first configure). Programs of the build, such as the icon generator and the
# tests, run under Wine through scripts/windows/wine-run.sh.
if(NOT QUARVEX_QT_WINDOWS_PREFIX)
  set(QUARVEX_QT_WINDOWS_PREFIX "$ENV{QUARVEX_QT_WINDOWS_PREFIX}")
endif()
if(NOT EXISTS "${QUARVEX_QT_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "QUARVEX_QT_WINDOWS_PREFIX ('${QUARVEX_QT_WINDOWS_PREFIX}') is no Windows Qt: "
                      "set it to what scripts/windows/build-qt.sh prints")
endif()
set(QUARVEX_QT_WINDOWS_PREFIX "${QUARVEX_QT_WINDOWS_PREFIX}" CACHE PATH "The Windows Qt's prefix")
# CMake's test projects read this file again and need the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEX_QT_WINDOWS_PREFIX)

# Qt's own toolchain file: the host tools from the Qt it was built with, its prefix among the roots to search,
# then cmake/windows/mingw-w64-x86_64.cmake, as recorded in the prefix.
include("${QUARVEX_QT_WINDOWS_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")

get_filename_component(quarvex_source_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${quarvex_source_root}/scripts/windows/wine-run.sh;--qt;${QUARVEX_QT_WINDOWS_PREFIX}")
