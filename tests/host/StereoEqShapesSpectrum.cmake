# Stereo EQ: each channel's own sections show in the band levels of pink noise against the same
# noise with the block Off. Channel 1 has a +12 dB low shelf at 1 kHz and a -12 dB peak at 4 kHz,
# channel 2 a +12 dB peak at 500 Hz and a -12 dB high shelf at 4 kHz. A band at a peak's centre
# or 20 times below a shelf's turnover takes most of its gain; a band no section of its channel
# reaches stays within 1 dB, so neither channel's settings leak into the other.
include(${CMAKE_CURRENT_LIST_DIR}/PostBlockChecks.cmake)

run_q5host(ignored gen noise pink.wav --colour pink --seconds 2.5 --level 0.1)
render_post_off(pink.wav off.wav
  --set post_seqBassB1=40 --set post_seqBassG1=12 --set post_seqPeqB1=52 --set post_seqPeqG1=-12 --set post_seqPeqQ1=4
  --set post_seqTrebB1=54 --set post_seqTrebG1=0
  --set post_seqBassB2=34 --set post_seqBassG2=0 --set post_seqPeqB2=34 --set post_seqPeqG2=12 --set post_seqPeqQ2=4
  --set post_seqTrebB2=52 --set post_seqTrebG2=-12)
render_post(pink.wav eq.wav 3)
run_q5host(levels measure eq.wav bands --reference off.wav --from 0.05 --freqs 50,500,4000,12000)

expect_within("${levels}" "level 0 at 50 Hz" 9 12.5)
expect_within("${levels}" "level 0 at 4000 Hz" -12.5 -7)
expect_within("${levels}" "level 0 at 12000 Hz" -1 1)
expect_within("${levels}" "level 1 at 50 Hz" -1 1)
expect_within("${levels}" "level 1 at 500 Hz" 8 12.5)
expect_within("${levels}" "level 1 at 12000 Hz" -12.5 -6)
message(STATUS "${levels}")
