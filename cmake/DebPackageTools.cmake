# What CPack's DEB generator runs besides dpkg-deb: `file` to find the executables and dpkg-shlibdeps to read
# their library dependencies. Included at configure time, which warns, and by cpack before it packs
# (CPACK_PROJECT_CONFIG_FILE), which stops with this one line instead of failing halfway through.
if(NOT DEFINED QUARVEX_DEB_TOOLS_SEVERITY)
  set(QUARVEX_DEB_TOOLS_SEVERITY FATAL_ERROR)
endif()
find_program(QUARVEX_FILE_UTILITY file)
find_program(QUARVEX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT QUARVEX_FILE_UTILITY OR NOT QUARVEX_DPKG_SHLIBDEPS)
  message(${QUARVEX_DEB_TOOLS_SEVERITY} "The Debian package needs the file utility and dpkg-shlibdeps, "
          "which `cmake --build build --target package` runs: apt-get install file dpkg-dev")
endif()
# At pack time: every member of the package carries the source's time, not the time it was built.
if(DEFINED CPACK_QUARVEX_SOURCE_DATE_EPOCH AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_QUARVEX_SOURCE_DATE_EPOCH})
endif()
