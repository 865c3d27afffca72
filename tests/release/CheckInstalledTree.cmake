# Fails unless the files under ROOT are exactly those of MANIFEST (one path relative to ROOT per line).
# cmake -DROOT=<prefix> -DMANIFEST=<file> -P CheckInstalledTree.cmake
file(STRINGS "${MANIFEST}" expected)
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT found)
if(NOT found STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${found})
  set(extra ${found})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "${ROOT} does not hold the installed files.\n  missing: ${missing}\n  unexpected: ${extra}")
endif()
