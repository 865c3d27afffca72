# The English a player reads speaks to them, in one spelling: the game's own texts say "color", and so must the
# desktop entry, the metainfo, the package's description, the Windows file description, the manual page, the
# help, the README and the release notes; and the release notes, which software centres show to players, tell
# what changed for them without the words of building and packaging.
# cmake -DSOURCE_DIR=<tree> -DMETAINFO=<built metainfo> -DGAME=<quarvex> -P CheckPlayerWords.cmake
cmake_minimum_required(VERSION 3.25)
set(problems "")

# Fails where the text called `what` holds a match of `forbidden`, saying why.
function(check what text forbidden why)
  string(REGEX MATCHALL "[^\n]*(${forbidden})[^\n]*" found "${text}")
  foreach(line IN LISTS found)
    string(APPEND problems "${what}: ${why}: ${line}\n")
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The lines of a file that match `taken`; with a `skipped` pattern, without the lines that match it.
function(lines_of file taken skipped out)
  file(STRINGS ${file} lines REGEX "${taken}")
  set(kept "")
  foreach(line IN LISTS lines)
    if(skipped STREQUAL "" OR NOT line MATCHES "${skipped}")
      string(APPEND kept "${line}\n")
    endif()
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

set(british "[Cc]olour")
set(spelling "the game spells it color")
# Search keywords are matched, not read: both spellings find the game.
lines_of(${SOURCE_DIR}/res/org.quarvex.quarvex.desktop.in "^(Name|GenericName|Comment)=" "" desktop_entry)
lines_of(${METAINFO} "." "xml:lang=" metainfo)
lines_of(${SOURCE_DIR}/packaging/debian/control "^(Description:| )" "" description)
lines_of(${SOURCE_DIR}/windows/CMakeLists.txt "QUARVEX_WINDOWS_DESCRIPTION \"" "" windows_description)
file(READ ${SOURCE_DIR}/res/quarvex.6.in manual)
file(READ ${SOURCE_DIR}/README.md readme)
# The game's own texts: the English sources of its translations.
file(READ ${SOURCE_DIR}/translations/quarvex_de.ts translation)
string(REGEX MATCHALL "<source>[^<]*</source>" game_texts "${translation}")
string(REPLACE ";" "," game_texts "${game_texts}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES LANG=C.UTF-8
                        ${GAME} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(APPEND problems "quarvex --help ended with ${status}\n")
endif()
# The release notes: NEWS from its first heading on.
file(READ ${SOURCE_DIR}/NEWS news)
string(REGEX MATCH "\n[0-9]+\\.[0-9]+\\.[0-9]+ \\(" heading "${news}")
string(FIND "${news}" "${heading}" start)
string(SUBSTRING "${news}" ${start} -1 notes)
string(REPLACE ";" "," notes "${notes}")

foreach(part IN ITEMS desktop_entry metainfo description windows_description manual readme game_texts help notes)
  check(${part} "${${part}}" "${british}" "${spelling}")
endforeach()
check(notes "${notes}"
      "Debian's|hardening|machine-readable|copyright file|dpkg|lintian|CMake|PATH|prefix|desktop entry|exit status|/usr/"
      "the words of building and packaging, not of playing")

if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "The player's English says color throughout, and the release notes speak to players")
