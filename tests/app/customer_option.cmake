# Seats a customer through the real command line: the salon's state dump holds that customer,
# and a name that is no customer is refused with the usage exit code.
# cmake -DPROGRAM=... -DOUT=... -P customer_option.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
run_game(${OUT} --scene Salon --frames 2 --customer leo --dump-state ${OUT})
file(READ ${OUT} dump)
string(FIND "${dump}" "\"Leo\"" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the state dump ${OUT} has no customer \"Leo\"")
endif()
execute_process(COMMAND ${PROGRAM} --headless --customer Nobody RESULT_VARIABLE refused
                ERROR_VARIABLE said)
if(NOT refused EQUAL 2 OR NOT said MATCHES "no customer 'Nobody'")
  message(FATAL_ERROR "--customer Nobody gave ${refused}: ${said}")
endif()
