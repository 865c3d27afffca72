# Compresses IN into OUT as Debian wants manual pages and changelogs: gzip -9, no name or time stamp inside.
# cmake -DGZIP=<gzip> -DIN=<file> -DOUT=<file.gz> -P Gzip.cmake
execute_process(COMMAND "${GZIP}" -9nc "${IN}" OUTPUT_FILE "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
