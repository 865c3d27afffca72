# Starts PROGRAM and fails unless it is still running two seconds later (it is then stopped).
# The game opens no file and ends only when its window closes, so surviving its start-up is the check.
# cmake -DPROGRAM=<executable> -P RunForTwoSeconds.cmake
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "${PROGRAM} does not exist")
endif()
execute_process(COMMAND "${PROGRAM}" TIMEOUT 2 RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result STREQUAL "Process terminated due to timeout")
  message(FATAL_ERROR "${PROGRAM} ended within two seconds (${result}):\n${errors}")
endif()
