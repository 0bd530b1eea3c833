# Records a touch script's run with --record, replays the recording headless in a fresh
# data folder (and, with WINDOW_SECONDS, in a window too), and checks that every run ends
# with the same stored values; EXPECT is a pattern the recorded run's values must match.
#   cmake -DPROGRAM=skylanes -DSCRIPT=s.txt -DWORK=dir -DSECONDS=5 [-DARGS="--level;3"]
#         [-DWINDOW_SECONDS=12] [-DEXPECT=regex] -P ReplayCheck.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_game name)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}:\n${err}")
  endif()
  if(NOT err MATCHES "stored values at the end: ([^\n]*)")
    message(FATAL_ERROR "${name}: no stored values in its log:\n${err}")
  endif()
  set(${name}_values "${CMAKE_MATCH_1}" PARENT_SCOPE)
  message(STATUS "${name}: ${CMAKE_MATCH_1}")
endfunction()

run_game(recorded "${PROGRAM}" --headless --data-dir "${WORK}/recorded" --script "${SCRIPT}"
         --record "${WORK}/recording.txt" --seconds ${SECONDS} ${ARGS})
if(NOT EXISTS "${WORK}/recording.txt")
  message(FATAL_ERROR "no recording was written")
endif()
if(DEFINED EXPECT AND NOT recorded_values MATCHES "${EXPECT}")
  message(FATAL_ERROR "the recorded run ended otherwise than expected (${EXPECT}): ${recorded_values}")
endif()

# The replay is given nothing but the recording.
run_game(headless "${PROGRAM}" --headless --data-dir "${WORK}/headless" --script "${WORK}/recording.txt"
         --seconds ${SECONDS})
if(NOT headless_values STREQUAL recorded_values)
  message(FATAL_ERROR "the headless replay ended otherwise:\n  recorded: ${recorded_values}\n  replayed: ${headless_values}")
endif()

if(DEFINED WINDOW_SECONDS)
  run_game(window ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
           "${PROGRAM}" --data-dir "${WORK}/window" --script "${WORK}/recording.txt" --seconds ${WINDOW_SECONDS})
  if(NOT window_values STREQUAL recorded_values)
    message(FATAL_ERROR "the replay in the window ended otherwise:\n  recorded: ${recorded_values}\n  window:   ${window_values}")
  endif()
endif()
