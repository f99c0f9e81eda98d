# --kiosk through the real program: a replay presses Escape and F11 and closes the window, and
# the run goes on to its frame count, saying once that each was ignored; the same replay
# without --kiosk ends at the close. Then a grown-up quits a kiosk through the gate: the quit
# badge and a year typed on the keypad end the run early.
# cmake -DPROGRAM=... -DLEAVE=... -DGATE=... -DOUT=... -P kiosk.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(run_kiosk script frames log_var frame_var)
  file(REMOVE ${OUT}/state.json)
  execute_process(COMMAND ${PROGRAM} --headless --seed 1 --fixed-dt 0.0166667 --savedir ${OUT}
                          --scene StartScreen --frames ${frames} --script ${script}
                          --dump-state ${OUT}/state.json ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strandsalon ${ARGN} exited with ${result}:\n${err}")
  endif()
  file(READ ${OUT}/state.json dump)
  string(REGEX MATCH "\"frame\": *([0-9]+)" found "${dump}")
  set(${log_var} "${out}${err}" PARENT_SCOPE)
  set(${frame_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

run_kiosk(${LEAVE} 120 log frame)
if(NOT frame EQUAL 31 OR NOT log MATCHES "window closed after frame 31")
  message(FATAL_ERROR "without --kiosk the close should end the run at frame 31, not ${frame}:\n${log}")
endif()

run_kiosk(${LEAVE} 120 log frame --kiosk)
if(NOT frame EQUAL 120)
  message(FATAL_ERROR "--kiosk stopped at frame ${frame} instead of 120:\n${log}")
endif()
foreach(said "kiosk mode: Escape is ignored" "kiosk mode: F11 is ignored"
             "kiosk mode: closing the window is ignored")
  string(REGEX MATCHALL "${said}" each "${log}")
  list(LENGTH each count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "\"${said}\" logged ${count} times, not once:\n${log}")
  endif()
endforeach()

run_kiosk(${GATE} 600 log frame --kiosk)
if(NOT log MATCHES "the game quit after frame" OR NOT frame LESS 600)
  message(FATAL_ERROR "the gate did not quit the kiosk (frame ${frame}):\n${log}")
endif()
