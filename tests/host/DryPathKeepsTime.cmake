# Through the dry path alone a sine comes back as it went in, delayed by exactly the latency the
# module reports, and an impulse peaks on the reported sample (within one). The resamplers' true
# delay is a fraction of a sample off the whole number reported, hence the sine's tolerance.
# Expects RATE, BLOCK and CHANNELS.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

run_q5host(ignored gen sine sine.wav --rate ${RATE} --seconds 0.5 --freq 997 --channels ${CHANNELS} --fade 0.05)
run_q5host(render render "${BUNDLE}" sine.wav out.wav --block ${BLOCK} --tail 0.05 --set effectLevel=0)
read_value(latency "${render}" "latency")
if(latency LESS 1)
  message(FATAL_ERROR "the module reports no latency:\n${render}")
endif()
run_q5host(compared compare sine.wav out.wav --delay ${latency} --tolerance 0.03)

set(at 1000)
run_q5host(ignored gen impulse impulse.wav --rate ${RATE} --seconds 0.2 --at ${at} --level 0.9 --channels ${CHANNELS})
run_q5host(ignored render "${BUNDLE}" impulse.wav impulse_out.wav --block ${BLOCK} --tail 0.05 --set effectLevel=0)
run_q5host(peaks peak impulse_out.wav)
math(EXPR expected "${at} + ${latency}")
math(EXPR earliest "${expected} - 1")
math(EXPR latest "${expected} + 1")
if(NOT peaks MATCHES "peak 0: ([0-9]+)")
  message(FATAL_ERROR "no peak in:\n${peaks}")
endif()
set(peak ${CMAKE_MATCH_1})
if(peak LESS earliest OR peak GREATER latest)
  message(FATAL_ERROR "the impulse peaks at ${peak}, the reported latency puts it at ${expected}:\n${peaks}")
endif()
message(STATUS "${render}${compared}${peaks}")
