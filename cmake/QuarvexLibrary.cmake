# How the tree's libraries are made: each folder under engine/, ui/ and app/ is a static library whose own folder
# is the only include path it offers, so a library that links another sees that one's headers and no more.

# Adds the library NAME from SOURCES in the calling folder, linking the libraries after LINK publicly (what its
# headers need) and those after PRIVATE for its sources alone. A PLAIN library is C++ without Qt: moc never runs
# on it, and a Qt header it reached would not be found. A folder may hold a plain library beside its Qt one.
function(quarvex_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PLAIN" "" "SOURCES;LINK;PRIVATE")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE} quarvex_warnings)
  if(arg_PLAIN)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
endfunction()

# libxcb, as Quarvex::xcb: X11 systems ask the X server through it before Qt does (app/) and ask the window
# manager for a window's frame (ui/shared/). Looked up once here for both.
if(UNIX AND NOT APPLE AND NOT EMSCRIPTEN)
  find_path(XCB_INCLUDE_DIR xcb/xcb.h REQUIRED)
  find_library(XCB_LIBRARY xcb REQUIRED)
  add_library(Quarvex::xcb UNKNOWN IMPORTED)
  set_target_properties(Quarvex::xcb PROPERTIES IMPORTED_LOCATION ${XCB_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES ${XCB_INCLUDE_DIR})
endif()
