# The whole game through the real program, headless, driven by one replay from the intro: the
# start screen, a customer chosen on the wall, the salon with her, a cut, a photo (a PNG in a
# pictures folder of the test's own), home, and another customer. The log tells each step, in
# order; the photo must be a picture with something drawn on it. The run has the socket
# recorder of no_network.cmake preloaded, which writes OUT/sockets.log for that test.
# cmake -DPROGRAM=... -DCHECKER=... -DRECORDER=... -DSCRIPT=... -DOUT=... -P whole_game.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{XDG_PICTURES_DIR} ${OUT})
# Mia's cut is kept for her next visit; the next run of this test starts without it.
set(ENV{XDG_DATA_HOME} ${OUT}/data)
set(ENV{LD_PRELOAD} ${RECORDER})
set(ENV{STRAND_SOCKET_LOG} ${OUT}/sockets.log)
# The sanitizers' runtime wants to come first among the libraries; the recorder is before it.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
execute_process(COMMAND ${PROGRAM} --headless --seed 1 --fixed-dt 0.0166667 --frames 1700
                        --script ${SCRIPT}
                RESULT_VARIABLE run_result OUTPUT_VARIABLE out ERROR_VARIABLE err)
unset(ENV{LD_PRELOAD})
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "strandsalon exited with ${run_result}:\n${err}")
endif()
set(log "${out}${err}")
include(${CMAKE_CURRENT_LIST_DIR}/log_steps.cmake)
expect_log_steps("${log}" "scene Intro" "scene StartScreen" "scene Salon"
                 "Mia sits down with the haircut mia1" "photo saved to ${OUT}/Strand Salon/"
                 "scene StartScreen" "scene Salon" "Leo sits down with the haircut leo1")
file(GLOB photos "${OUT}/Strand Salon/*.png")
list(LENGTH photos count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one photo in ${OUT}/Strand Salon, found ${count}")
endif()
execute_process(COMMAND ${CHECKER} ${photos} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the photo ${photos} shows nothing drawn")
endif()
