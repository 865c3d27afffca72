# Modes in the .deb that do not follow the umask of whoever packs it. cpack runs this twice:
# - after it installed the package's files and before it packs them (CPACK_PRE_BUILD_SCRIPTS): every folder gets
#   mode 755, since cpack makes some of them itself;
# - after it packed (CPACK_POST_BUILD_SCRIPTS, CPACK_PACKAGE_FILES set): the .deb's three members, written with
#   modes from the umask, are stored again by ar in its deterministic mode (mode 644, owner 0, time 0).
if(NOT CPACK_PACKAGE_FILES)
  file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      file(CHMOD "${folder}" DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
    endif()
  endforeach()
  return()
endif()

find_program(QUARVEX_AR NAMES ar REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(members_dir "${package}.members")
  file(REMOVE_RECURSE "${members_dir}")
  file(MAKE_DIRECTORY "${members_dir}")
  execute_process(COMMAND ${QUARVEX_AR} t "${package}" OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
  string(STRIP "${members}" members)
  string(REPLACE "\n" ";" members "${members}")
  execute_process(COMMAND ${QUARVEX_AR} x "${package}" WORKING_DIRECTORY "${members_dir}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  # In the order cpack wrote them: debian-binary first, as dpkg requires.
  execute_process(COMMAND ${QUARVEX_AR} rcD "${package}" ${members} WORKING_DIRECTORY "${members_dir}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${members_dir}")
endforeach()
