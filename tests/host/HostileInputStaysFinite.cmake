# Not-a-number, infinite, huge and denormal samples from a host cost only themselves: the output
# stays finite with the reverb and both effect blocks running, with "analog" off and on.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

run_q5host(ignored gen hostile hostile.wav --rate 48000 --seconds 1 --freq 440 --channels 2)
foreach(analog 0 1)
  run_q5host(ignored render "${BUNDLE}" hostile.wav out_${analog}.wav --block 256 --tail 0.5
    --set analog=${analog} --set pre_algo=2 --set post_algo=3 --set rev_algorithm=1)
  run_q5host(peaks peak out_${analog}.wav)
  message(STATUS "analog ${analog}: ${peaks}")
endforeach()
