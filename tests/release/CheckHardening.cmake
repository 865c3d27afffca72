# Fails unless the ELF executable PROGRAM is position independent, has a read-only relocation segment, binds
# every symbol at start-up (RELRO then covers the whole table) and has no run path of its own.
# cmake -DREADELF=<readelf> -DPROGRAM=<executable> -P CheckHardening.cmake
execute_process(COMMAND "${READELF}" --file-header --program-headers --dynamic --wide "${PROGRAM}"
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
set(faults)
if(NOT elf MATCHES "Type: +DYN" OR NOT elf MATCHES "\\(FLAGS_1\\) +Flags:[^\n]* PIE")
  list(APPEND faults "not a PIE")
endif()
if(NOT elf MATCHES "\n +GNU_RELRO ")
  list(APPEND faults "no RELRO segment")
endif()
if(NOT elf MATCHES "\\(FLAGS\\) +[^\n]*BIND_NOW" AND NOT elf MATCHES "\\(FLAGS_1\\) +Flags:[^\n]* NOW")
  list(APPEND faults "no BIND_NOW")
endif()
if(elf MATCHES "\\((RPATH|RUNPATH)\\) +[^\n]*")
  list(APPEND faults "a run path: ${CMAKE_MATCH_0}")
endif()
if(faults)
  list(JOIN faults "; " faults)
  message(FATAL_ERROR "${PROGRAM}: ${faults}")
endif()
