# Runs the game headless for a few frames with a screenshot, then checks the picture.
# cmake -DPROGRAM=... -DCHECKER=... -DOUT=... -P headless_screenshot.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
run_game(${OUT} --scene Salon --frames 5 --screenshot ${OUT})
execute_process(COMMAND ${CHECKER} ${OUT} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the screenshot ${OUT} shows no drawn scene or is unreadable")
endif()
