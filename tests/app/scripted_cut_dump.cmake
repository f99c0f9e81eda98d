# Plays the README's scissors replay through the real command line and checks the state dump:
# while the cut ends are still falling, the dump holds them.
# cmake -DPROGRAM=... -DSCRIPT=... -DOUT=... -P scripted_cut_dump.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
run_game(${OUT} --scene Salon --frames 80 --script ${SCRIPT} --dump-state ${OUT})
file(READ ${OUT} dump)
foreach(expected "\"CharacterHolder\"" "\"HairCutoff\"")
  string(FIND "${dump}" ${expected} found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the state dump ${OUT} has no ${expected}")
  endif()
endforeach()
