# Runs the runner on the scenarios NAME*.scn, whose checks fail in part on purpose, and
# compares its report, line by line, with NAME.expected; the runner must also exit with failure.
file(GLOB scripts RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/${NAME}*.scn)
list(SORT scripts)
execute_process(COMMAND ${RUNNER} ${scripts}
                WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
                OUTPUT_VARIABLE report
                RESULT_VARIABLE status)
file(READ ${CMAKE_CURRENT_LIST_DIR}/${NAME}.expected expected)
if(NOT report STREQUAL expected)
  message(FATAL_ERROR "the runner reported:\n${report}\ninstead of:\n${expected}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "the runner exited with success although checks failed")
endif()
