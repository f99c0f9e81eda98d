# Shared by the command-line tests: runs the game headless, seeded and with a fixed frame time,
# and fails unless it exits 0 and writes `output`.
function(run_game output)
  file(REMOVE ${output})
  execute_process(COMMAND ${PROGRAM} --headless --seed 1 --fixed-dt 0.0166667 ${ARGN}
                  RESULT_VARIABLE run_result)
  if(NOT run_result EQUAL 0)
    message(FATAL_ERROR "strandsalon exited with ${run_result}")
  endif()
  if(NOT EXISTS ${output})
    message(FATAL_ERROR "strandsalon wrote nothing to ${output}")
  endif()
endfunction()
