# Auto panner, free running at 1 Hz on the triangle curve between the limits 0 and 100 %: white
# noise at RMS 0.1 on the left and 0.025 on the right, whose balance (L - R) / (L + R) is 0.6,
# swings between the straight channels (0.6) and the exchanged ones (-0.6) once per LFO period.
# With the block Off the balance stays at 0.6.
include(${CMAKE_CURRENT_LIST_DIR}/PostBlockChecks.cmake)

run_q5host(ignored gen noise noise.wav --seconds 3.5 --level 0.1 --right-level 0.025)
render_post_off(noise.wav off.wav --set post_apnRate=1 --set post_apnWave=1 --set post_apnMin=0
  --set post_apnMax=100 --set post_apnPh1=0 --set post_apnPh2=0 --set post_apnTrig=0 --set post_apnStep=360
  --set post_apnStart=0)
render_post(noise.wav panned.wav 7)
run_q5host(off measure off.wav balance --from 0.05 --window 20)
run_q5host(panned measure panned.wav balance --from 0.05 --window 20)

expect_within("${off}" "balance low" 0.55 0.65)
expect_within("${off}" "balance high" 0.55 0.65)
expect_within("${panned}" "balance low" -0.65 -0.5)
expect_within("${panned}" "balance high" 0.5 0.65)
expect_within("${panned}" "balance period" 0.97 1.03)
expect_within("${panned}" "balance periodicity" 0.9 1)
message(STATUS "Off:\n${off}panner:\n${panned}")
