# While the engine passes audio through, a sine rendered through the module comes back unchanged,
# delayed by the latency the module reports (0 until the resamplers add theirs).
# Expects RATE, BLOCK and CHANNELS.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

run_q5host(ignored gen sine sine.wav --rate ${RATE} --seconds 0.5 --freq 997 --channels ${CHANNELS})
run_q5host(render render "${BUNDLE}" sine.wav out.wav --block ${BLOCK} --tail 0.1)
read_value(latency "${render}" "latency")
run_q5host(compared compare sine.wav out.wav --delay ${latency} --tolerance 1e-6)
message(STATUS "${render}${compared}")
