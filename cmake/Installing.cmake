# What `cmake --install` puts under the prefix, and everything a package of it holds besides the game.

# The game's folder under the prefix: bin/, or games/ where Debian keeps games (the Debian package's build sets
# it). The desktop entry names the folder it got. On Windows the game's folder holds it and the libraries beside it.
if(WIN32)
  set(quarvex_default_game_dir .)
else()
  set(quarvex_default_game_dir ${CMAKE_INSTALL_BINDIR})
endif()
set(QUARVEX_GAME_DIR ${quarvex_default_game_dir} CACHE STRING "Folder of the game under the install prefix")
install(TARGETS quarvex RUNTIME DESTINATION ${QUARVEX_GAME_DIR} BUNDLE DESTINATION .)
# The game links system libraries only: the installed binary searches no folder of its own ($ORIGIN).
set_target_properties(quarvex PROPERTIES INSTALL_RPATH "")

# Desktop entry, metainfo and icons for freedesktop desktops (Linux, the BSDs), with Debian's copyright file; the
# Windows game's own resources and its licence beside it (windows/); elsewhere the licence alone.
if(UNIX AND NOT APPLE)
  set(QUARVEX_ICON_SIZES 16 22 24 32 48 64 128 256)
  add_subdirectory(tools)
  add_subdirectory(res)
elseif(WIN32)
  # The icon and version details of quarvex.exe, and the libraries it needs beside it.
  add_subdirectory(tools)
  add_subdirectory(windows)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
