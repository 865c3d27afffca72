# Compiles through ccache where it is installed, so a fresh build folder, a second checkout of the tree or CI's
# next run takes the objects it has seen before from ccache's own cache (~/.cache/ccache unless CCACHE_DIR says
# otherwise), never from a folder inside the tree.

option(QUARVEX_CCACHE "Compile through ccache when it is installed" ON)
find_program(QUARVEX_CCACHE_PROGRAM ccache)
if(NOT QUARVEX_CCACHE OR NOT QUARVEX_CCACHE_PROGRAM OR CMAKE_CXX_COMPILER_LAUNCHER)
  return()
endif()

# Paths under the source folder reach the compiler relative to the build folder, so two checkouts of the tree
# give the same command lines and share their hits. The file prefix map names the checkout's own folder, but with
# every path of ours relative it maps nothing, and would only keep two checkouts apart.
set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} "CCACHE_IGNOREOPTIONS=-ffile-prefix-map=*"
    ${QUARVEX_CCACHE_PROGRAM})
message(STATUS "Compiler cache: ${QUARVEX_CCACHE_PROGRAM}")
