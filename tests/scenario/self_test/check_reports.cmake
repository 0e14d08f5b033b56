# Runs the runner on the scenarios DIR/NAME*.scn, whose checks fail in part on purpose, and
# compares its report, line by line, with DIR/NAME.expected; the runner must also exit with
# failure.
file(GLOB scripts RELATIVE ${DIR} ${DIR}/${NAME}*.scn)
list(SORT scripts)
execute_process(COMMAND ${RUNNER} ${scripts}
                WORKING_DIRECTORY ${DIR}
                OUTPUT_VARIABLE report
                RESULT_VARIABLE status)
file(READ ${DIR}/${NAME}.expected expected)
if(NOT report STREQUAL expected)
  message(FATAL_ERROR "the runner reported:\n${report}\ninstead of:\n${expected}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "the runner exited with success although checks failed")
endif()
