# Fills the procedure list of vek-rechnen(1) from `vek-rechnen --liste`.
#   cmake -DPROGRAMM=vek-rechnen -DVORLAGE=vek-rechnen.1.in -DZIEL=vek-rechnen.1 -P handbuch.cmake
execute_process(COMMAND "${PROGRAMM}" --liste OUTPUT_VARIABLE liste RESULT_VARIABLE status
                ENCODING UTF-8)
if(NOT status EQUAL 0 OR liste STREQUAL "")
  message(FATAL_ERROR "${PROGRAMM} --liste: ${status}")
endif()
string(REGEX REPLACE "\n$" "" liste "${liste}")
string(REPLACE "\n" ";" zeilen "${liste}")
set(verfahren "")
foreach(zeile IN LISTS zeilen)
  string(REGEX MATCH "^([^ ]+) +(.*)$" treffer "${zeile}")
  if(NOT treffer)
    message(FATAL_ERROR "unerwartete Zeile von --liste: ${zeile}")
  endif()
  # roff: a hyphen in a name is a minus sign to copy and paste.
  string(REPLACE "-" "\\-" name "${CMAKE_MATCH_1}")
  string(REPLACE "-" "\\-" titel "${CMAKE_MATCH_2}")
  string(APPEND verfahren ".TP\n.B ${name}\n${titel}\n")
endforeach()
string(REGEX REPLACE "\n$" "" verfahren "${verfahren}")
file(READ "${VORLAGE}" text)
string(REPLACE "@VERFAHREN@" "${verfahren}" text "${text}")
file(WRITE "${ZIEL}" "${text}")
