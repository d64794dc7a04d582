# The committed factory cell table is what cellgen makes from the current presets and ROM.
# Expects CELLGEN, COMMITTED and OUT.
execute_process(COMMAND "${CELLGEN}" "${OUT}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cellgen failed:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${COMMITTED}" "${OUT}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "engine/FactoryCellTable.cpp is out of date: run cellgen engine/FactoryCellTable.cpp")
endif()
message(STATUS "${out}")
