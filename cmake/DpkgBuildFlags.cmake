# Debian's hardening: the compile and link flags dpkg-buildflags gives with every hardening feature on
# (stack protector, fortified functions, PIE, RELRO, BINDNOW), for every target of the tree.
# Elsewhere (no dpkg-buildflags, or not a build for Linux) the build keeps the toolchain's defaults.

option(QUARVEX_DPKG_BUILDFLAGS "Compile and link with Debian's hardening flags from dpkg-buildflags" ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
# They are the host's, for Linux: a cross build for Windows takes none of them (the mingw linker knows no RELRO,
# and its stack protector needs a library of its own); mingw's binutils make the game ASLR and DEP-ready by default.
if(NOT QUARVEX_DPKG_BUILDFLAGS OR NOT DPKG_BUILDFLAGS OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

# Prints the flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) into the list variable of that name.
function(quarvex_dpkg_flags kind)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    # Run from the source folder, so the file prefix map makes our paths in the binary relative to it.
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  # The build type chooses optimisation and debug information.
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  set(${kind} ${flags} PARENT_SCOPE)
endfunction()

quarvex_dpkg_flags(CPPFLAGS)
quarvex_dpkg_flags(CXXFLAGS)
quarvex_dpkg_flags(LDFLAGS)
# Fortified functions need an optimising build (glibc warns without one), and would only stand between the
# sanitizers and what they report.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR QUARVEX_SANITIZE)
  list(FILTER CPPFLAGS EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
endif()
add_compile_options(${CPPFLAGS} ${CXXFLAGS})
add_link_options(${LDFLAGS})

# PIE whether or not the compiler makes it by default.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
string(JOIN " " shown ${CPPFLAGS} ${CXXFLAGS} ${LDFLAGS})
message(STATUS "Hardening flags from dpkg-buildflags: ${shown}")
