# The gallery through the real program, headless: the whole game's replay up to the photo
# taken in the salon and the way home, then the gallery button and the photo's thumbnail. The
# log must tell that the gallery opened on that one photo and showed it large, and the last
# frame must be a drawn picture.
# cmake -DPROGRAM=... -DCHECKER=... -DSCRIPT=whole_game.jsonl -DOUT=... -P gallery.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{XDG_PICTURES_DIR} ${OUT})
# Mia's cut is kept for her next visit; the next run of this test starts without it.
set(ENV{XDG_DATA_HOME} ${OUT}/data)
# The whole game's events until its finger leaves the home button.
set(home_tapped 1262)
file(STRINGS ${SCRIPT} lines REGEX "^{")
set(replay "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "\"frame\": ([0-9]+)" found "${line}")
  if(CMAKE_MATCH_1 LESS_EQUAL home_tapped)
    string(APPEND replay "${line}\n")
  endif()
endforeach()
# The gallery button left of the play button, then the first slot of the grid.
foreach(tap "1420 390 90" "1460 310 485")
  string(REPLACE " " ";" tap "${tap}")
  list(GET tap 0 frame)
  list(GET tap 1 x)
  list(GET tap 2 y)
  math(EXPR up "${frame} + 2")
  string(APPEND replay
         "{\"frame\": ${frame}, \"event\": \"down\", \"finger\": 0, \"x\": ${x}, \"y\": ${y}}\n"
         "{\"frame\": ${up}, \"event\": \"up\", \"finger\": 0, \"x\": ${x}, \"y\": ${y}}\n")
endforeach()
file(WRITE ${OUT}/gallery.jsonl "${replay}")
execute_process(COMMAND ${PROGRAM} --headless --seed 1 --fixed-dt 0.0166667 --frames 1500
                        --script ${OUT}/gallery.jsonl --screenshot ${OUT}/gallery.png
                RESULT_VARIABLE run_result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "strandsalon exited with ${run_result}:\n${err}")
endif()
set(log "${out}${err}")
file(GLOB photos RELATIVE "${OUT}/Strand Salon" "${OUT}/Strand Salon/*.png")
list(LENGTH photos count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one photo in ${OUT}/Strand Salon, found ${count}:\n${log}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/log_steps.cmake)
expect_log_steps("${log}" "photo saved to" "scene StartScreen" "gallery opened with 1 photo"
                 "gallery shows ${photos} large")
string(FIND "${log}" "cannot be shown" broken)
if(NOT broken EQUAL -1)
  message(FATAL_ERROR "the gallery could not show the photo:\n${log}")
endif()
execute_process(COMMAND ${CHECKER} ${OUT}/gallery.png RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the last frame ${OUT}/gallery.png shows nothing drawn")
endif()
