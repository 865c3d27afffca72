# Fails unless the first (newest) release in METAINFO is VERSION and has a date.
# cmake -DMETAINFO=<file> -DVERSION=<major.minor> -P CheckMetainfoVersion.cmake
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<release version=\"([^\"]*)\" date=\"([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\"")
  message(FATAL_ERROR "${METAINFO} has no <release version=... date=YYYY-MM-DD>")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: newest release is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
