# cmake -DINPUT=<metainfo.xml> -DOUTPUT=<file> -DSCREENSHOTS=<folder of PNGs>
#       [-DSCREENSHOTS_URL=<web address>] -P metainfo.cmake
# Writes the AppStream metadata: INPUT with its line "<!-- screenshots -->"
# replaced by a <screenshots> list of the PNGs in SCREENSHOTS as published
# under SCREENSHOTS_URL (SCREENSHOTS_URL/title.png...), or dropped when no
# address is given. AppStream takes a screenshot only as a web address:
# appstreamcli validate rejects a file:// address or a path with an error that
# its --override may not lower, so the copies a package could carry cannot be
# listed.
cmake_minimum_required(VERSION 3.25)
foreach(var INPUT OUTPUT SCREENSHOTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "metainfo.cmake needs -D${var}=...")
  endif()
endforeach()

# Every picture scripts/screenshots takes, the workspace first (the one a
# software centre shows), each with its caption.
set(names workspace title theory procedure path journal)
set(caption_workspace "Рабочее поле: шарик над тележкой и линейки")
set(caption_title "Титульный экран с названием и целью работы")
set(caption_theory "Описание работы: краткая теория")
set(caption_procedure "Ход работы: девять шагов с пояснением к каждому")
set(caption_path "Траектория полёта с вершиной и местом падения")
set(caption_journal "Журнал измерений с графиками рядом с лабораторией")

file(GLOB pictures RELATIVE "${SCREENSHOTS}" "${SCREENSHOTS}/*.png")
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "\\.png$" "" name "${picture}")
  if(NOT name IN_LIST names)
    message(FATAL_ERROR "${SCREENSHOTS}/${picture} has no caption in metainfo.cmake")
  endif()
endforeach()

set(block "")
if(NOT "${SCREENSHOTS_URL}" STREQUAL "")
  string(REGEX REPLACE "/+$" "" base "${SCREENSHOTS_URL}")
  string(REPLACE "&" "&amp;" base "${base}")
  string(REPLACE "<" "&lt;" base "${base}")
  set(block "  <screenshots>\n")
  set(type " type=\"default\"")
  foreach(name IN LISTS names)
    if(NOT EXISTS "${SCREENSHOTS}/${name}.png")
      message(FATAL_ERROR "${SCREENSHOTS}/${name}.png is missing")
    endif()
    string(APPEND block "    <screenshot${type}>\n"
      "      <caption>${caption_${name}}</caption>\n"
      "      <image type=\"source\">${base}/${name}.png</image>\n"
      "    </screenshot>\n")
    set(type "")
  endforeach()
  string(APPEND block "  </screenshots>\n")
endif()

file(READ "${INPUT}" text)
set(marker "  <!-- screenshots -->\n")
string(FIND "${text}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${INPUT} lacks the line \"<!-- screenshots -->\"")
endif()
string(REPLACE "${marker}" "${block}" text "${text}")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
