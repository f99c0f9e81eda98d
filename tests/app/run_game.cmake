# Shared by the command-line tests: runs the game headless, seeded and with a fixed frame time,
# and fails unless it exits 0 and writes `output`. Each run starts with an empty data folder of
# its own: a customer styled by one run would come back in the next.
function(run_game output)
  file(REMOVE ${output})
  file(REMOVE_RECURSE ${output}.data)
  set(ENV{XDG_DATA_HOME} ${output}.data)
  execute_process(COMMAND ${PROGRAM} --headless --seed 1 --fixed-dt 0.0166667 ${ARGN}
                  RESULT_VARIABLE run_result)
  if(NOT run_result EQUAL 0)
    message(FATAL_ERROR "strandsalon exited with ${run_result}")
  endif()
  if(NOT EXISTS ${output})
    message(FATAL_ERROR "strandsalon wrote nothing to ${output}")
  endif()
endfunction()
