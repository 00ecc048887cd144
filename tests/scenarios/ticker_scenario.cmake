# Runs the telra executable headless on a fresh machine root with a script
# and compares its standard output with the expected file beside the
# script; on a difference the actual output is written for inspection.
# The clock starts on Friday 5 March 1993 at 14:07:09.
# -DPROGRAM= -DSCRIPT= -DEXPECTED= -DACTUAL= -DROOT= [-DOPTIONS=a|b]
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT})
execute_process(
  COMMAND ${PROGRAM} --headless --root ${ROOT} --time "1993-03-05 14:07:09" ${OPTIONS}
    --script ${SCRIPT}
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
