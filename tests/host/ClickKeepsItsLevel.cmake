# A one-sample click through the dry path, moved sample by sample: the unit samples at 40 kHz,
# so from a higher host rate each shift puts the click elsewhere between its samples, yet its
# level at 100 Hz and 1 kHz stays within 0.5 dB of where it was. Expects RATE.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

math(EXPR base "${RATE} / 4")
foreach(shift 0 1 2 3 4 5)
  math(EXPR at "${base} + ${shift}")
  run_q5host(ignored gen impulse click${shift}.wav --rate ${RATE} --seconds 0.6 --at ${at} --level 0.9 --channels 1)
  run_q5host(ignored render "${BUNDLE}" click${shift}.wav out${shift}.wav --tail 0 --set effectLevel=0)
  if(shift GREATER 0)
    run_q5host(levels measure out${shift}.wav bands --reference out0.wav --freqs 100,1000)
    expect_within("${levels}" "level 0 at 100 Hz" -0.5 0.5)
    expect_within("${levels}" "level 0 at 1000 Hz" -0.5 0.5)
    string(APPEND report "moved by ${shift}:\n${levels}")
  endif()
endforeach()
message(STATUS "${report}")
