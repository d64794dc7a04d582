# Included by the end-to-end scripts. Expects Q5HOST (the program) and BUNDLE (the VST3 module).
cmake_minimum_required(VERSION 3.22)

# Runs q5host with the given words; stops the test with its output unless it exits with 0.
function(run_q5host output)
  execute_process(COMMAND "${Q5HOST}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " words)
    message(FATAL_ERROR "q5host ${words} exited with ${status}:\n${out}${err}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# The number after "label: " in q5host's output.
function(read_value output text label)
  if(NOT text MATCHES "(^|\n)${label}: ([-0-9.e]+)")
    message(FATAL_ERROR "no \"${label}\" in:\n${text}")
  endif()
  set(${output} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# Stops the test unless the figure after "LABEL: " in TEXT lies between LOW and HIGH.
function(expect_within text label low high)
  read_value(value "${text}" "${label}")
  if(value LESS low OR value GREATER high)
    message(FATAL_ERROR "${label} is ${value}, not within ${low} .. ${high}:\n${text}")
  endif()
endfunction()

# FRAMES at RATE as seconds with six decimals, for --from and --to.
function(seconds_text output frames rate)
  math(EXPR micro "${frames} * 1000000 / ${rate}")
  math(EXPR whole "${micro} / 1000000")
  math(EXPR fraction "${micro} % 1000000 + 1000000")
  string(SUBSTRING "${fraction}" 1 6 fraction)
  set(${output} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()
