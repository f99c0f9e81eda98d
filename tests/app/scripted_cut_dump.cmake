# Plays the README's scissors replay through the real command line and checks the state dump:
# the run exits 0 and, while the cut ends are still falling, the dump holds them.
# cmake -DPROGRAM=... -DSCRIPT=... -DOUT=... -P scripted_cut_dump.cmake
file(REMOVE ${OUT})
execute_process(COMMAND ${PROGRAM} --headless --frames 80 --seed 1 --fixed-dt 0.0166667
                        --script ${SCRIPT} --dump-state ${OUT}
                RESULT_VARIABLE run_result)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "strandsalon exited with ${run_result}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no state dump at ${OUT}")
endif()
file(READ ${OUT} dump)
foreach(expected "\"CharacterHolder\"" "\"HairCutoff\"")
  string(FIND "${dump}" ${expected} found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the state dump ${OUT} has no ${expected}")
  endif()
endforeach()
