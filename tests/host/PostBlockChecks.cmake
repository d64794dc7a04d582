# Included by the scripts that run one effect type on the "post" block. The reverb is Off,
# "dryLevel" 0 and "effectLevel" 100, so what comes out is the input through the dry path's
# resamplers and the block alone; each script compares against the same input with the block Off.
include(${CMAKE_CURRENT_LIST_DIR}/RunQ5host.cmake)

# Renders INPUT into OUTPUT, without a tail, with the block Off and the given --set words, and
# keeps these settings for render_post. (q5host waits for the module to settle after each --set;
# a saved state costs one wait.)
function(render_post_off input output)
  run_q5host(ignored render "${BUNDLE}" ${input} ${output} --tail 0
    --set rev_algorithm=0 --set dryLevel=0 --set effectLevel=100 ${ARGN} --set post_algo=0 --save-state post.state)
endfunction()

# Renders INPUT into OUTPUT with the settings of the last render_post_off, the block's type
# TYPE and any further --set words.
function(render_post input output type)
  run_q5host(ignored render "${BUNDLE}" ${input} ${output} --tail 0 --state post.state --set post_algo=${type} ${ARGN})
endfunction()
