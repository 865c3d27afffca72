# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix). Qt's own build and the
# game's (cmake/windows/QuarvexWindows.cmake) both start from this file; scripts/windows/build-qt.sh keys its
# cache on it, so a change here rebuilds Qt.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUARVEX_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix flavour: Qt and the game use std::thread and std::mutex, which the win32 flavour lacks.
set(CMAKE_C_COMPILER ${QUARVEX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUARVEX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUARVEX_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw sysroot (and what the caller adds); programs run on the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QUARVEX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
