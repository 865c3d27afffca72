# Builds that come out the same, bit for bit, wherever and whenever they run.
#
# SOURCE_DATE_EPOCH is the time everything stamped with a time takes (the file times rcc writes into the program):
# the caller's when set, else the last commit's, from git in a clone and from SourceDateEpoch.txt in a release
# tarball, where `git archive` writes the commit's time into it (export-subst in .gitattributes).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(QUARVEX_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(READ ${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.txt QUARVEX_SOURCE_DATE_EPOCH)
  string(STRIP "${QUARVEX_SOURCE_DATE_EPOCH}" QUARVEX_SOURCE_DATE_EPOCH)
  if(NOT QUARVEX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE QUARVEX_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      # A new commit (or a checkout) configures again, so the time follows it.
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${git_dir}/logs/HEAD")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
      endif()
    endif()
  endif()
endif()
if(NOT QUARVEX_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No SOURCE_DATE_EPOCH: set it, or build from a git clone or a release tarball")
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${QUARVEX_SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${QUARVEX_SOURCE_DATE_EPOCH})
# The build's own commands see it too: rcc stamps the files it embeds (the translations, made during the build)
# with it instead of their modification times.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QUARVEX_SOURCE_DATE_EPOCH}")

# Folders made by an install or a package, whatever the umask of whoever runs it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
