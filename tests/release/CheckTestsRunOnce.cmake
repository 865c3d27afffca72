# Every way the suite is run runs each test once: a test that fails on a loaded machine is a fault to find, and a
# retry (CTest's --repeat until-pass, or after-timeout) would hide the next one. Read where the suite is run: the
# source package's test step, the scripts and CI.
# cmake -DSOURCE_DIR=<tree> -P CheckTestsRunOnce.cmake
cmake_minimum_required(VERSION 3.25)
set(problems "")
foreach(runner IN ITEMS packaging/debian/rules test.sh .ci/run)
  file(STRINGS ${SOURCE_DIR}/${runner} lines REGEX "--repeat|until-pass|after-timeout")
  foreach(line IN LISTS lines)
    string(APPEND problems "${runner} runs a failed test again: ${line}\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "Every runner of the suite runs each test once")
