# q5host info over the built module: 278 parameters in registration order, each id once, and
# the globals, the first of each family and the last where the layout puts them.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

run_q5host(info info "${BUNDLE}")
read_value(count "${info}" "parameters")
if(NOT count EQUAL 278)
  message(FATAL_ERROR "the module lists ${count} parameters, not 278")
endif()
if(NOT info MATCHES "(^|\n)name: QUORIN ZQV-Q5\n")
  message(FATAL_ERROR "the module is not named \"QUORIN ZQV-Q5\":\n${info}")
endif()

string(REGEX MATCHALL "\n[0-9]+\t[^\t\n]+" rows "${info}")
set(index 0)
set(ids "")
foreach(row IN LISTS rows)
  string(REGEX MATCH "^\n([0-9]+)\t(.*)$" row "${row}")
  if(NOT CMAKE_MATCH_1 EQUAL index)
    message(FATAL_ERROR "parameter line ${index} carries the index ${CMAKE_MATCH_1}")
  endif()
  if(CMAKE_MATCH_2 IN_LIST ids)
    message(FATAL_ERROR "the id ${CMAKE_MATCH_2} occurs twice")
  endif()
  list(APPEND ids "${CMAKE_MATCH_2}")
  math(EXPR index "${index} + 1")
endforeach()
if(NOT index EQUAL 278)
  message(FATAL_ERROR "${index} parameter lines, not 278")
endif()

# index, id, display name, default value text
set(expected
  "0\tinputGain\tInput\t100.0"
  "1\tdryLevel\tDry\t100.0"
  "2\teffectLevel\tEffect\t100.0"
  "3\tpresetIndex\tPreset\t0"
  "4\tbypass\tBypass\tOff"
  "5\trev_algorithm\tReverb Algo\tHall"
  "105\tpre_algo\t"
  "176\tpost_algo\t"
  "261\tin_lvl1\tIN Level 1\t100.0"
  "267\tout_lvl1\tOUT Level 1\t100.0"
  "273\tmono_rev1Sync\tMono REV1 Sync\tOff"
  "274\tmono_rev1Div\tMono REV1 Div\t1/8"
  "275\tmono_rev2Sync\tMono REV2 Sync\tOff"
  "276\tmono_rev2Div\tMono REV2 Div\t1/8"
  "277\tanalog\tAnalog\tOff")
foreach(line IN LISTS expected)
  string(FIND "${info}" "\n${line}" at)
  if(at EQUAL -1)
    string(REPLACE "\t" " | " shown "${line}")
    message(FATAL_ERROR "no parameter line starting \"${shown}\"")
  endif()
endforeach()
