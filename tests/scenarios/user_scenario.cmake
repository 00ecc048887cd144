# Runs a program headless with a script and compares its standard output
# with the expected file beside the script; on a difference the actual
# output is written next to the build's copy for inspection.
# -DPROGRAM= -DSCRIPT= -DEXPECTED= -DACTUAL=
execute_process(
  COMMAND ${PROGRAM} --headless --time "2024-01-01 12:00:00" --script ${SCRIPT}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  file(WRITE ${ACTUAL} "${output}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output in ${ACTUAL}")
endif()
