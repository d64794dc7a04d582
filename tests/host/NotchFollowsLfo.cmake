# Phase shifter or flanger (UNIT phase_shifter or flanger) with an LFO of 1 Hz, no feedback and
# equal direct and effect levels, so the wet path cancels the dry one at a notch: against the
# same white noise with the block Off, the deepest point between two frequencies sweeps to and fro
# once per LFO period. With depth 0 the notch stays where the centre puts it.
#
# Phase shifter: depth 50 %, limit 75 %: the all-pass coefficient runs from 0.25 to 0.75, which
# moves the lowest notch from 980 Hz down to 250 Hz; at depth 0 it stays at 980 Hz.
# Flanger, fed with mono noise at input levels 50 % so the ring holds the signal once: depth 25 %,
# limit 75 % move the read position between 0.5 and 0.75 of the ring, a delay of 32 to 16 samples
# at 40 kHz, so the lowest notch runs from 625 Hz to 1250 Hz; at depth 0 it stays at 1250 Hz.
include(${CMAKE_CURRENT_LIST_DIR}/PostBlockChecks.cmake)

if(UNIT STREQUAL "phase_shifter")
  set(channels 2)
  set(settings --set post_phsRate=1 --set post_phsDepthMax=75 --set post_phsReso1=0 --set post_phsReso2=0
    --set post_phsDir1=100 --set post_phsDir2=100 --set post_phsEff1=100 --set post_phsEff2=100)
  set(type 1)
  set(depth post_phsDepth=50)
  set(still post_phsDepth=0)
  set(range 200,1200)
  set(still_notch 940 1020)
  set(moving_low 250 400)
  set(moving_high 800 980)
elseif(UNIT STREQUAL "flanger")
  set(channels 1)
  set(settings --set post_flgRate=1 --set post_flgDepthMax=75 --set post_flgFb=0 --set post_flgIn1=50 --set post_flgIn2=50
    --set post_flgDir1=100 --set post_flgDir2=100 --set post_flgEff1=100 --set post_flgEff2=100)
  set(type 2)
  set(depth post_flgDepth=25)
  set(still post_flgDepth=0)
  set(range 500,1600)
  set(still_notch 1200 1300)
  set(moving_low 625 750)
  set(moving_high 1050 1250)
else()
  message(FATAL_ERROR "UNIT is phase_shifter or flanger, not \"${UNIT}\"")
endif()

run_q5host(ignored gen noise noise.wav --seconds 3.5 --level 0.1 --channels ${channels})
render_post_off(noise.wav off.wav ${settings} --set ${depth})
render_post(noise.wav moving.wav ${type})
render_post(noise.wav still.wav ${type} --set ${still})
run_q5host(moving measure moving.wav notch --reference off.wav --from 0.1 --freqs ${range})
run_q5host(still measure still.wav notch --reference off.wav --from 0.1 --freqs ${range})

math(EXPR last "${channels} - 1")
foreach(c RANGE ${last})
  expect_within("${moving}" "notch ${c} depth" -100 -10)
  expect_within("${moving}" "notch ${c} low" ${moving_low})
  expect_within("${moving}" "notch ${c} high" ${moving_high})
  expect_within("${moving}" "notch ${c} period" 0.97 1.03)
  expect_within("${moving}" "notch ${c} periodicity" 0.8 1)
  expect_within("${still}" "notch ${c} depth" -100 -10)
  expect_within("${still}" "notch ${c} low" ${still_notch})
  expect_within("${still}" "notch ${c} high" ${still_notch})
endforeach()
message(STATUS "depth on:\n${moving}depth 0:\n${still}")
