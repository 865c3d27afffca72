# The game for the web, built with Debian's emscripten against the Qt that scripts/web/build-qt.sh made.
#   QUARVEX_QT_WEB_PREFIX=$(scripts/web/build-qt.sh) cmake --preset web
# (the prefix is kept in the cache after the first configure). Programs of the build, such as the engine's tests,
# run under Node.js.
if(NOT QUARVEX_QT_WEB_PREFIX)
  set(QUARVEX_QT_WEB_PREFIX "$ENV{QUARVEX_QT_WEB_PREFIX}")
endif()
if(NOT EXISTS "${QUARVEX_QT_WEB_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")
  message(FATAL_ERROR "QUARVEX_QT_WEB_PREFIX ('${QUARVEX_QT_WEB_PREFIX}') is no Qt for the web: "
                      "set it to what scripts/web/build-qt.sh prints")
endif()
set(QUARVEX_QT_WEB_PREFIX "${QUARVEX_QT_WEB_PREFIX}" CACHE PATH "The web Qt's prefix")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEX_QT_WEB_PREFIX)

# Qt's configure and its toolchain file find emscripten through the emsdk-shaped folder of links in the prefix.
set(ENV{EMSDK} "${QUARVEX_QT_WEB_PREFIX}/emsdk")
include("${QUARVEX_QT_WEB_PREFIX}/lib/cmake/Qt6/qt.toolchain.cmake")

# Node.js 18 and later have fetch(), which emscripten 3.1.6's loader then takes for the .wasm beside a program and
# fails on a file path; without it the loader reads the file.
find_program(QUARVEX_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUARVEX_NODE};--no-experimental-fetch")

# emcc's JavaScript optimiser, run at link time, needs Debian's node modules (acorn), which a node that is not
# Debian's does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Built for size: -Oz, and link-time optimisation across the game and Qt (built with -flto), which emcc finishes
# with binaryen's wasm-opt at the same level.
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-Oz -DNDEBUG -flto")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-Oz -flto")
