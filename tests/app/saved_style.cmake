# A customer keeps her style between runs of the real program, all in a save folder of the
# test's own: Mia is cut and sent home, the program quits; the next start seats her with that
# cut. A damaged saved style is named in the log and she sits down as she first came.
# cmake -DPROGRAM=... -DSCRIPT=... -DOUT=... -P saved_style.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(save ${OUT}/save)

# Runs the program on the save folder; `log` holds what it said.
function(run name)
  execute_process(COMMAND ${PROGRAM} --headless --seed 1 --fixed-dt 0.0166667 --savedir ${save}
                          ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${name} run exited with ${result}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_in_log name text)
  string(FIND "${log}" "${text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the ${name} run did not say \"${text}\":\n${log}")
  endif()
endfunction()

# The strands' lengths and tips in a state dump (the rest holds the wall clock's time).
function(read_strands dump out)
  file(READ ${dump} text)
  string(REGEX MATCHALL "\"(length|p23)\": [^]\n,]+(,[^]]+\])?" strands "${text}")
  list(LENGTH strands count)
  if(count LESS 20)
    message(FATAL_ERROR "the state dump ${dump} shows no strands")
  endif()
  set(${out} "${strands}" PARENT_SCOPE)
endfunction()

# Mia in the chair as she first comes, for comparison.
run(first --scene Salon --customer Mia --frames 2 --dump-state ${OUT}/first.json)
file(REMOVE_RECURSE ${save})

run(styling --frames 900 --script ${SCRIPT})
expect_in_log(styling "Mia sits down with the haircut mia1")
expect_in_log(styling "scene StartScreen")
expect_in_log(styling "Mia's style saved")
if(NOT EXISTS ${save}/styles/Mia.haircut OR NOT EXISTS ${save}/styles/Mia.json)
  message(FATAL_ERROR "no saved style of Mia in ${save}/styles")
endif()

run(return --scene Salon --customer Mia --frames 2 --dump-state ${OUT}/return.json)
expect_in_log(return "Mia comes back with the saved style")
read_strands(${OUT}/first.json first)
read_strands(${OUT}/return.json return)
if(first STREQUAL return)
  message(FATAL_ERROR "Mia came back as she first came, not with her cut")
endif()

file(WRITE ${save}/styles/Mia.haircut "not a haircut")
run(damaged --scene Salon --customer Mia --frames 2 --dump-state ${OUT}/damaged.json)
expect_in_log(damaged "the saved style of Mia")
expect_in_log(damaged "is not used")
read_strands(${OUT}/damaged.json damaged)
if(NOT damaged STREQUAL first)
  message(FATAL_ERROR "with a damaged saved style Mia did not come as she first came:"
                      " compare ${OUT}/first.json and ${OUT}/damaged.json")
endif()
