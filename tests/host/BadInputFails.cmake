# Bad input ends q5host with exit code 2 and a message that names the problem.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

run_q5host(ignored gen sine sine.wav --rate 48000 --seconds 0.1)
file(WRITE not-audio.wav "plain text, not a RIFF file\n")

# each case: a name, the message expected on stderr, the words (with | for ;)
set(cases
  "missing bundle|no VST3 module at|info|${CMAKE_CURRENT_BINARY_DIR}/missing.vst3"
  "not a bundle|holds no VST3 plug-in|info|${CMAKE_CURRENT_LIST_DIR}"
  "bad WAV|not a readable WAV file|render|${BUNDLE}|not-audio.wav|out.wav"
  "missing WAV|no such file|render|${BUNDLE}|missing.wav|out.wav"
  "unknown parameter id|the module has no parameter \"rev_nothing\"|render|${BUNDLE}|sine.wav|out.wav|--set|rev_nothing=1"
  "value outside the range|dryLevel: 101 is outside its range 0 to 100|info|${BUNDLE}|--set|dryLevel=101"
  "value not a number|--set dryLevel needs a number|info|${BUNDLE}|--set|dryLevel=loud"
  "missing state file|cannot read a state from|info|${BUNDLE}|--state|missing.state"
  "unknown option|unknown option --volume|info|${BUNDLE}|--volume|11"
  "unknown command|unknown command \"play\"|play|${BUNDLE}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" words "${case}")
  list(POP_FRONT words name message)
  execute_process(COMMAND "${Q5HOST}" ${words} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(SEND_ERROR "${name}: exit code ${status}, not 2\n${out}${err}")
  endif()
  string(FIND "${err}" "${message}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${name}: no \"${message}\" in:\n${err}")
  endif()
endforeach()
if(EXISTS "${CMAKE_CURRENT_BINARY_DIR}/out.wav")
  message(SEND_ERROR "a failed render left out.wav behind")
endif()
