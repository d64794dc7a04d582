# --set takes plain values in each parameter's own range (float, integer, choice, boolean) and
# applies them in order (the preset first, loaded by the module on its own message thread, then
# values over it); the module holds them, --save-state keeps them and --state brings them back
# into a fresh instance, which then renders exactly what the first one rendered.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

set(settings
  --set presetIndex=9 --set dryLevel=37.5 --set inputGain=33.33 --set rev_algorithm=3 --set rev_rtIdx=30
  --set mono_rev1Div=10 --set analog=1 --set in_pan1=12.3)
run_q5host(ignored gen sine sine.wav --rate 48000 --seconds 0.25 --channels 2)
run_q5host(ignored render "${BUNDLE}" sine.wav first.wav ${settings} --save-state settings.state)
run_q5host(info info "${BUNDLE}" --state settings.state)

# id and the plain value the module must hold (33.33 lies between two legal values of 0.1 steps)
set(expected presetIndex 9 dryLevel 37.5 inputGain 33.3 rev_algorithm 3 rev_rtIdx 30 mono_rev1Div 10 analog 1 in_pan1 12.3
  effectLevel 100)
while(expected)
  list(POP_FRONT expected id value)
  # index, id, name, default text, current plain value
  if(NOT info MATCHES "\n[0-9]+\t${id}\t[^\t\n]*\t[^\t\n]*\t([^\t\n]*)\n")
    message(FATAL_ERROR "no line for ${id} in:\n${info}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL value)
    message(FATAL_ERROR "the restored state holds ${id} = ${CMAKE_MATCH_1}, not ${value}")
  endif()
endwhile()

run_q5host(ignored render "${BUNDLE}" sine.wav second.wav --state settings.state)
run_q5host(compared compare first.wav second.wav)
