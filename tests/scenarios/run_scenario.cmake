# Runs a program headless with a script from a given local time and
# compares its standard output with the expected file beside the script; on
# a difference the actual output is written for inspection. With ROOT, the
# program runs on that machine root, made afresh. With the environment
# variable TELRA_UPDATE_EXPECTED set (scripts/update-goldens.sh sets it) a
# difference is written to the expected file instead (a missing one is
# made), to be reviewed with git diff.
# -DPROGRAM= -DSCRIPT= -DEXPECTED= -DACTUAL= -DTIME= [-DROOT=] [-DOPTIONS=a|b]
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
set(root_options "")
if(ROOT)
  file(REMOVE_RECURSE ${ROOT})
  file(MAKE_DIRECTORY ${ROOT})
  set(root_options --root ${ROOT})
endif()
execute_process(
  COMMAND ${PROGRAM} --headless ${root_options} --time "${TIME}" ${OPTIONS} --script ${SCRIPT}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${errors}")
endif()
set(expected "")
if(EXISTS ${EXPECTED} OR NOT DEFINED ENV{TELRA_UPDATE_EXPECTED})
  file(READ ${EXPECTED} expected)
endif()
if(NOT output STREQUAL expected AND DEFINED ENV{TELRA_UPDATE_EXPECTED})
  file(WRITE ${EXPECTED} "${output}")
  message(STATUS "rewrote ${EXPECTED}")
elseif(NOT output STREQUAL expected)
  file(WRITE ${ACTUAL} "${output}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output in ${ACTUAL}")
endif()
