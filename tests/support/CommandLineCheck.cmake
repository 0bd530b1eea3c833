# Runs the program once and checks its exit status and that stderr (or stdout with
# -DSTREAM=stdout) is one line matching EXPECT.
#   cmake -DPROGRAM=<skylanes> "-DARGS=--level;0" -DSTATUS=2 "-DEXPECT=regex" -P CommandLineCheck.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(STREAM STREQUAL "stdout")
  set(text "${out}")
else()
  set(text "${err}")
endif()
if(NOT rc STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${rc}, expected ${STATUS}; ${STREAM} was:\n${text}")
endif()
if(NOT text MATCHES "^[^\n]*\n$")
  message(FATAL_ERROR "expected one line, got:\n${text}")
endif()
string(STRIP "${text}" line)
if(NOT line MATCHES "${EXPECT}")
  message(FATAL_ERROR "'${line}' does not match '${EXPECT}'")
endif()
