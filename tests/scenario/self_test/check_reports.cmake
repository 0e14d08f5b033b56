# Runs the runner on a scenario whose checks all fail and compares its report, line by
# line, with the expected one; the runner must also exit with failure.
execute_process(COMMAND ${RUNNER} runner_reports.scn
                WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
                OUTPUT_VARIABLE report
                RESULT_VARIABLE status)
file(READ ${CMAKE_CURRENT_LIST_DIR}/runner_reports.expected expected)
if(NOT report STREQUAL expected)
  message(FATAL_ERROR "the runner reported:\n${report}\ninstead of:\n${expected}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "the runner exited with success although checks failed")
endif()
