# Exciter (TYPE SXE or MXE), its sections flat: the level switch lifts the high band of pink
# noise at +100 % and lowers it at -100 %, against the same noise with the block Off, and leaves
# the low band within 1 dB (the switch has unity gain at DC). SXE runs channel 1 at +100 % and
# channel 2 at -100 %. MXE takes channel 1 alone (mono input weights 100 and 0) through channel
# 1's switch at +100 % onto both outputs: channel 2's switch at -100 % is not used, so channel 2
# comes out lifted too.
include(${CMAKE_CURRENT_LIST_DIR}/PostBlockChecks.cmake)

run_q5host(ignored gen noise pink.wav --colour pink --seconds 2.5 --level 0.1)
render_post_off(pink.wav off.wav --set post_excBassG1=0 --set post_excBassG2=0 --set post_excTrebG1=0
  --set post_excTrebG2=0 --set post_excP1G=0 --set post_excP2G=0 --set post_excLvl1=100 --set post_excLvl2=-100
  --set post_excIn1=100 --set post_excIn2=0)
if(TYPE STREQUAL "SXE")
  render_post(pink.wav exciter.wav 4)
elseif(TYPE STREQUAL "MXE")
  render_post(pink.wav exciter.wav 5)
else()
  message(FATAL_ERROR "TYPE is SXE or MXE, not \"${TYPE}\"")
endif()
run_q5host(levels measure exciter.wav bands --reference off.wav --from 0.05 --freqs 300,8000)

expect_within("${levels}" "level 0 at 300 Hz" -1 1)
expect_within("${levels}" "level 0 at 8000 Hz" 4 20)
if(TYPE STREQUAL "SXE")
  expect_within("${levels}" "level 1 at 300 Hz" -1 1)
  expect_within("${levels}" "level 1 at 8000 Hz" -30 -4)
else()
  # channel 1's noise against channel 2's reference: the same spectrum, other samples
  expect_within("${levels}" "level 1 at 8000 Hz" 4 20)
endif()
message(STATUS "${levels}")
