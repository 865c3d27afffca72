# How every target of the tree is compiled and linked: warnings, sanitizers, the compiler cache, reproducible
# output, Debian's hardening flags, and the function that makes the tree's libraries.

# Warnings for our own targets only; third-party headers stay untouched.
add_library(quarvex_warnings INTERFACE)
if(MSVC)
  target_compile_options(quarvex_warnings INTERFACE /W4 $<$<BOOL:${QUARVEX_WERROR}>:/WX>)
else()
  target_compile_options(quarvex_warnings INTERFACE -Wall -Wextra $<$<BOOL:${QUARVEX_WERROR}>:-Werror>)
endif()

if(QUARVEX_SANITIZE AND NOT MSVC)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/CompilerCache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Reproducible.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DpkgBuildFlags.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/QuarvexLibrary.cmake)
