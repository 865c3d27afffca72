# Contract of cmake/Releases.cmake: the newest heading of NEWS is the version; every release becomes one Debian
# changelog entry with its changes as written, and one AppStream release whose items are the changes joined and
# escaped; a NEWS that is out of order or malformed stops the build, naming the line.
# cmake -DRELEASES=<cmake/Releases.cmake> -DWORK_DIR=<folder> -P ReleasesTest.cmake
include(${RELEASES})
set(failures "")
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    set(failures "${failures}${what}:\n--- got\n${actual}\n--- expected\n${expected}\n" PARENT_SCOPE)
  endif()
endfunction()

file(WRITE ${WORK_DIR}/NEWS [=[Preamble text, 9.9.9 (2000-01-01) is no heading here.
* Nor is this a change.

2.0.0 (2028-02-29)
* Plays; also <faster> & smaller,
  on two lines.

* Second change.
1.10.0 (2027-03-01)
* First.
]=])
quarvex_release_version(${WORK_DIR}/NEWS version date)
expect("version" "${version} ${date}" "2.0.0 2028-02-29")
quarvex_release_notes(${WORK_DIR}/NEWS "A B <a@b>" changelog appstream)
expect("changelog" "${changelog}" [=[quarvex (2.0.0) unstable; urgency=medium

  * Plays; also <faster> & smaller,
    on two lines.
  * Second change.

 -- A B <a@b>  Tue, 29 Feb 2028 12:00:00 +0000

quarvex (1.10.0) unstable; urgency=medium

  * First.

 -- A B <a@b>  Mon, 01 Mar 2027 12:00:00 +0000
]=])
expect("appstream" "${appstream}" [=[<releases>
    <release version="2.0.0" date="2028-02-29">
      <description>
        <ul>
          <li>Plays; also &lt;faster&gt; &amp; smaller, on two lines.</li>
          <li>Second change.</li>
        </ul>
      </description>
    </release>
    <release version="1.10.0" date="2027-03-01">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
  </releases>]=])

# Each malformed NEWS, and what the build says of it.
set(bad_cases
  "older first|1.0.0 (2027-01-01)\n* A.\n1.1.0 (2027-02-01)\n* B.\n|1.1.0 is not older than 1.0.0"
  "same twice|1.0.0 (2027-01-01)\n* A.\n1.0.0 (2026-01-01)\n* B.\n|1.0.0 is not older than 1.0.0"
  "no change|1.0.0 (2027-01-01)\n|release 1.0.0 lists no change"
  "stray text|1.0.0 (2027-01-01)\n* A.\nStray.\n|:3: neither a heading"
  "continuation first|1.0.0 (2027-01-01)\n  A.\n|:2: neither a heading"
  "too long|1.0.0 (2027-01-01)\n* 345678901234567890123456789012345678901234567890123456789012345678901234567890\n|:2: longer than 78"
  "no release|Only a preamble.\n|names no release")
foreach(case IN LISTS bad_cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 message)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE "${WORK_DIR}/bad/NEWS" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DNEWS=${WORK_DIR}/bad/NEWS -P ${RELEASES}
                  RESULT_VARIABLE status ERROR_VARIABLE said)
  # CMake wraps long messages.
  string(REGEX REPLACE "[ \n]+" " " said "${said}")
  if(status EQUAL 0 OR NOT said MATCHES "${message}")
    set(failures "${failures}${name}: exit ${status}, said: ${said}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
