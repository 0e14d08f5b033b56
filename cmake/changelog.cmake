# The Debian changelog as the build uses it: its newest entry's time, which every build
# step that records a time takes instead of the clock (SOURCE_DATE_EPOCH), and its
# entries as AppStream releases.
#
#   VEXO_SOURCE_DATE_EPOCH   the newest entry's time, or SOURCE_DATE_EPOCH when set
#   VEXO_RELEASES            <release> elements, newest first

set(vexo_changelog ${CMAKE_SOURCE_DIR}/install/desktop/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vexo_changelog})
find_program(VEXO_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED DOC "Debian package dpkg-dev")

execute_process(COMMAND ${VEXO_DPKG_PARSECHANGELOG} -l ${vexo_changelog} --all --format rfc822
                OUTPUT_VARIABLE vexo_entries COMMAND_ERROR_IS_FATAL ANY)

# A date in the form AppStream wants, from seconds since 1970 (string(TIMESTAMP) reads
# the time from SOURCE_DATE_EPOCH).
function(vexo_date_of epoch out)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP date "%Y-%m-%d" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} ${date} PARENT_SCOPE)
endfunction()

function(vexo_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The entries are paragraphs of fields; a field's further lines begin with a blank. A form
# feed, which no entry holds, marks where the text is cut into a list.
string(ASCII 12 ff)
string(ASCII 30 semicolon)
string(REPLACE ";" "${semicolon}" vexo_entries "${vexo_entries}")
string(REGEX REPLACE "\n\n+" "\n${ff}" vexo_entries "${vexo_entries}")
string(REPLACE "${ff}" ";" vexo_entries "${vexo_entries}")
set(VEXO_RELEASES "")
unset(VEXO_CHANGELOG_EPOCH)
foreach(entry IN LISTS vexo_entries)
  if(NOT entry MATCHES "Version: ([^\n]+)")
    continue()
  endif()
  set(version ${CMAKE_MATCH_1})
  string(REGEX MATCH "Timestamp: ([0-9]+)" ignored "${entry}")
  set(epoch ${CMAKE_MATCH_1})
  if(NOT DEFINED VEXO_CHANGELOG_EPOCH)
    set(VEXO_CHANGELOG_EPOCH ${epoch})
  endif()
  vexo_date_of(${epoch} date)
  # The changes: "  * " begins an item, deeper lines continue it.
  string(REGEX REPLACE ".*\nChanges:\n" "" changes "${entry}")
  string(REGEX REPLACE "\n[^ ][^\n]*.*" "" changes "${changes}")
  string(REGEX REPLACE "\n   +\\* " "${ff}" changes "${changes}")
  string(FIND "${changes}" "${ff}" first)
  math(EXPR first "${first} + 1")
  string(SUBSTRING "${changes}" ${first} -1 changes)
  string(REGEX REPLACE "\n +" " " changes "${changes}")
  string(REPLACE ";" "${semicolon}" changes "${changes}")
  string(REPLACE "${ff}" ";" changes "${changes}")
  set(items "")
  foreach(item IN LISTS changes)
    string(REPLACE "${semicolon}" ";" item "${item}")
    string(STRIP "${item}" item)
    vexo_xml_text("${item}" item)
    string(APPEND items "          <li>${item}</li>\n")
  endforeach()
  string(APPEND VEXO_RELEASES
    "    <release version=\"${version}\" date=\"${date}\">\n"
    "      <description>\n        <ul>\n${items}        </ul>\n      </description>\n"
    "    </release>\n")
endforeach()
string(REGEX REPLACE "\n$" "" VEXO_RELEASES "${VEXO_RELEASES}")

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(VEXO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(VEXO_SOURCE_DATE_EPOCH ${VEXO_CHANGELOG_EPOCH})
endif()
