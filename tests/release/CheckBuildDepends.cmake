# The Debian source package builds and tests with what a developer's machine has: every package of the [build]
# and [test] lists of scripts/packages.txt is a Build-Depends of packaging/debian/control, unless it is below
# with the reason a Debian build does without it, and every Build-Depends is in those lists.
# cmake -DSOURCE_DIR=<tree> -P CheckBuildDepends.cmake
cmake_minimum_required(VERSION 3.25)
set(not_build_depends
  build-essential   # every Debian build has it
  dpkg-dev          # in build-essential
  debhelper         # a Build-Depends as debhelper-compat
  ccache            # the compiler cache of a developer's builds; a Debian build compiles afresh
  lintian           # the suite's tests of the .deb, left out of a Debian build
  devscripts
  libbenchmark-dev  # the benchmarks, not built there
  libx11-dev        # the benchmarks' start-up probe
  clang-tidy        # the lint (./test.sh --lint)
  clang-format
  cppcheck
  shellcheck
  libclang-rt-14-dev # the sanitizer build (./test.sh --sanitize)
  valgrind          # memcheck.GameUnderValgrind skips without it; valgrind is not on every architecture
)

file(STRINGS ${SOURCE_DIR}/scripts/packages.txt lines)
set(listed)
set(section "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line MATCHES "^\\[(.*)\\]$")
    set(section ${CMAKE_MATCH_1})
  elseif(line AND section MATCHES "^(build|test)$")
    list(APPEND listed ${line})
  endif()
endforeach()

file(READ ${SOURCE_DIR}/packaging/debian/control control)
if(NOT control MATCHES "\nBuild-Depends:([^\n]*(\n [^\n]*)*)")
  message(FATAL_ERROR "packaging/debian/control has no Build-Depends")
endif()
string(REGEX MATCHALL "[a-z0-9][a-z0-9.+-]+( \\([^)]*\\))?( <[^>]*>)?," entries "${CMAKE_MATCH_1},")
set(build_depends)
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^[a-z0-9.+-]+" name "${entry}")
  list(APPEND build_depends ${name})
endforeach()

set(problems "")
foreach(package IN LISTS listed)
  if(NOT package IN_LIST build_depends AND NOT package IN_LIST not_build_depends)
    string(APPEND problems "${package} (scripts/packages.txt) is not a Build-Depends\n")
  endif()
endforeach()
foreach(package IN LISTS build_depends)
  if(NOT package IN_LIST listed AND NOT package STREQUAL "debhelper-compat")
    string(APPEND problems "Build-Depends ${package} is not in scripts/packages.txt\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
