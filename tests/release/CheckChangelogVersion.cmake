# Fails unless the first (newest) entry of the Debian changelog CHANGELOG is for VERSION.
# cmake -DCHANGELOG=<file> -DVERSION=<major.minor.patch> -P CheckChangelogVersion.cmake
file(READ "${CHANGELOG}" text)
string(REGEX MATCH "^[^\n]*" first "${text}")
if(NOT first MATCHES "^quarvex \\(([^)]*)\\) [a-z]+; urgency=[a-z]+$")
  message(FATAL_ERROR "${CHANGELOG} does not begin with a Debian changelog entry: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${CHANGELOG}: newest entry is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
