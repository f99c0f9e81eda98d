# Runs the game headless for a few frames with a screenshot, then checks the picture.
# cmake -DPROGRAM=... -DCHECKER=... -DOUT=... -P headless_screenshot.cmake
file(REMOVE ${OUT})
execute_process(COMMAND ${PROGRAM} --headless --frames 5 --seed 1 --fixed-dt 0.0166667 --screenshot ${OUT}
                RESULT_VARIABLE run_result)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "strandsalon exited with ${run_result}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
execute_process(COMMAND ${CHECKER} ${OUT} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUT} shows no drawn scene or is unreadable")
endif()
