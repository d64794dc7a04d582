# Sines from 20.6 kHz to 0.98 x the host's Nyquist frequency, 40 and 80 kHz among them where they
# fit, one step of 0.1 s each: the unit's band ends at 20 kHz, so none of them may come back,
# through the dry path or through the reverb, less than 70 dB below its level. Steps of a 0.5
# sine with 10 ms fades measure -9.61 dB per step. Expects RATE.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

math(EXPR top "${RATE} * 49 / 100")
set(freqs 20600 21000)
foreach(f 22000 27500 34375 42968 53710 67138 83923 40000 80000)
  if(f LESS top)
    list(APPEND freqs ${f})
  endif()
endforeach()
list(APPEND freqs ${top})
list(LENGTH freqs steps)
list(JOIN freqs "," words)

run_q5host(ignored gen sine steps.wav --rate ${RATE} --seconds 0.1 --freqs ${words} --fade 0.01 --channels 1)
run_q5host(input measure steps.wav envelope --window 100)
expect_within("${input}" "envelope 0 low" -9.62 -9.60)
expect_within("${input}" "envelope 0 high" -9.62 -9.60)

foreach(path dry wet)
  if(path STREQUAL dry)
    set(levels --set effectLevel=0)
  else()
    set(levels --set dryLevel=0)
  endif()
  run_q5host(render render "${BUNDLE}" steps.wav ${path}.wav --tail 0 ${levels})
  read_value(latency "${render}" "latency")
  math(EXPR end "${latency} + ${steps} * ${RATE} / 10")
  seconds_text(from ${latency} ${RATE})
  seconds_text(to ${end} ${RATE})
  run_q5host(${path} measure ${path}.wav envelope --window 100 --from ${from} --to ${to})
  expect_within("${${path}}" "envelope 0 high" -400 -79.61)
endforeach()
message(STATUS "${words} Hz at ${RATE} Hz, dry:\n${dry}wet:\n${wet}")
