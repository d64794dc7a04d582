# Sines from 20 Hz to 19 kHz, one step of 0.25 s each, through the dry path: every step comes
# back at the level the round trip has always given the band, 0.99 x 0.99 (-0.175 dB), within
# 0.2 dB. Each frequency is a multiple of 4 Hz, so a step holds whole periods, and steps of a 0.5
# sine with 20 ms fades measure -9.489 dB each. Expects RATE.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

set(freqs 20 100 1000 5000 10000 15000 18000 19000)
list(LENGTH freqs steps)
list(JOIN freqs "," words)
run_q5host(ignored gen sine steps.wav --rate ${RATE} --seconds 0.25 --freqs ${words} --fade 0.02 --channels 1)
run_q5host(input measure steps.wav envelope --window 250)
expect_within("${input}" "envelope 0 low" -9.494 -9.484)
expect_within("${input}" "envelope 0 high" -9.494 -9.484)

run_q5host(render render "${BUNDLE}" steps.wav dry.wav --tail 0 --set effectLevel=0)
read_value(latency "${render}" "latency")
math(EXPR end "${latency} + ${steps} * ${RATE} / 4")
seconds_text(from ${latency} ${RATE})
seconds_text(to ${end} ${RATE})
run_q5host(dry measure dry.wav envelope --window 250 --from ${from} --to ${to})
# -9.489 - 0.175 -+ 0.2
expect_within("${dry}" "envelope 0 low" -9.864 -9.464)
expect_within("${dry}" "envelope 0 high" -9.864 -9.464)
message(STATUS "${words} Hz at ${RATE} Hz:\n${dry}")
