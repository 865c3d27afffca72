# Fails unless the first match in FILE of PATTERN, a regular expression whose first group is a release's
# version, is VERSION: the newest release a file names is the one the build carries.
# cmake -DFILE=<file> -DPATTERN=<regex> -DVERSION=<version> -P CheckNewestRelease.cmake
file(READ "${FILE}" text)
if(NOT text MATCHES "${PATTERN}")
  message(FATAL_ERROR "${FILE} has no release matching ${PATTERN}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${FILE}: newest release is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
