# Gate, triggered by both channels at a threshold of 12.5 % with a floor of 10 %: white noise
# bursts (0.3 s at an RMS level of 0.1, then 0.7 s at a thousandth of it) open it at once and it
# closes after each burst, so between the bursts the level falls 20 dB below the bursts'
# near-silence, which the block Off passes as it is. A threshold of 50 %, above the bursts'
# peaks, keeps the gate at its floor throughout. The noise comes back 1 dB lower: the unit's band
# keeps its power up to 20 kHz, not to 24 kHz.
include(${CMAKE_CURRENT_LIST_DIR}/PostBlockChecks.cmake)

run_q5host(ignored gen noise bursts.wav --seconds 3 --level 0.1 --bursts 0.3,0.7 --gap-level 0.001)
render_post_off(bursts.wav off.wav --set post_gteThresh=12.5 --set post_gteFloor=10 --set post_gteAttack=1
  --set post_gteRelease=20 --set post_gteTrig=2 --set post_gteHyst=0 --set post_gtePd1=0 --set post_gtePd2=0)
render_post(bursts.wav gated.wav 6)
render_post(bursts.wav closed.wav 6 --set post_gteThresh=50)
foreach(name off gated closed)
  run_q5host(${name} measure ${name}.wav envelope --from 0.05 --window 20)
endforeach()

foreach(c 0 1)
  expect_within("${off}" "envelope ${c} high" -22 -20)
  expect_within("${off}" "envelope ${c} low" -82 -80)
  expect_within("${gated}" "envelope ${c} high" -22 -20)
  expect_within("${gated}" "envelope ${c} low" -103 -99)
  expect_within("${gated}" "envelope ${c} period" 0.98 1.02)
  expect_within("${closed}" "envelope ${c} high" -42 -40)
endforeach()
message(STATUS "Off:\n${off}gate:\n${gated}threshold above the bursts:\n${closed}")
