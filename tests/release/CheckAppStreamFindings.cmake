# Runs an AppStream validator and fails on every finding it reports, of any level, but those that ALLOWED names
# (its tag and what follows, as "unknown-tag developer"): a validator older than the metainfo's rules notes the
# newer elements it does not know.
# cmake -DCOMMAND=<;-list> [-DALLOWED=<;-list of findings>] -P CheckAppStreamFindings.cmake
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
message("${output}")
# A finding reads "X: component:line: tag detail", X one of E(rror), W(arning), I(nfo) and P(edantic).
string(REGEX MATCHALL "(^|\n) *[EWIP]: [^:\n]*:[^:\n]*: [^\n]*" findings "${output}")
set(unexpected "")
foreach(finding IN LISTS findings)
  string(REGEX REPLACE "^\n? *[EWIP]: [^:\n]*:[^:\n]*: " "" what "${finding}")
  string(STRIP "${what}" what)
  if(NOT what IN_LIST ALLOWED)
    string(STRIP "${finding}" finding)
    string(APPEND unexpected "  ${finding}\n")
  endif()
endforeach()
if(unexpected)
  message(FATAL_ERROR "findings:\n${unexpected}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} exited ${status}")
endif()
