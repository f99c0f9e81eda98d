# The game opens no network connection. A recorder preloaded into the program notes the family
# of every socket it makes while the whole game is played headless from one replay (the run of
# strandsalon.WholeGame, which leaves GAME_LOG); only local ones (AF_UNIX, and AF_NETLINK to
# the kernel) may appear. The recorder is first shown to catch a probe's network socket, and
# the program must link no network library.
# cmake -DPROGRAM=... -DPROBE=... -DRECORDER=... -DGAME_LOG=... -DOUT=... -P no_network.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

execute_process(COMMAND ldd ${PROGRAM} RESULT_VARIABLE ldd_result OUTPUT_VARIABLE libraries)
if(NOT ldd_result EQUAL 0)
  message(FATAL_ERROR "ldd cannot list the libraries of ${PROGRAM}")
endif()
string(REGEX MATCH "lib(curl|ssl|gnutls|nss3|soup|websockets|zmq|microhttpd|grpc)[^ ]*" network_library
       "${libraries}")
if(network_library)
  message(FATAL_ERROR "${PROGRAM} links a network library, ${network_library}:\n${libraries}")
endif()

# The families of the sockets in a recorder's log.
function(read_families log)
  if(NOT EXISTS ${log})
    message(FATAL_ERROR "the socket recorder wrote no ${log}")
  endif()
  file(STRINGS ${log} lines)
  set(families)
  foreach(line ${lines})
    if(line MATCHES "^socket ([0-9]+)$")
      list(APPEND families ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(families "${families}" PARENT_SCOPE)
endfunction()

# The sockets' families of a run of ARGN with the recorder in it.
function(record_sockets log)
  set(ENV{LD_PRELOAD} ${RECORDER})
  set(ENV{STRAND_SOCKET_LOG} ${log})
  # The sanitizers' runtime wants to come first among the libraries; the recorder is before it.
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${OUT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  unset(ENV{LD_PRELOAD})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} exited with ${result}:\n${out}${err}")
  endif()
  read_families(${log})
  set(families "${families}" PARENT_SCOPE)
endfunction()

# AF_UNIX is 1, AF_INET 2, AF_NETLINK 16.
record_sockets(${OUT}/probe.log ${PROBE})
list(FIND families 2 inet)
list(FIND families 1 unix)
if(inet EQUAL -1 OR unix EQUAL -1)
  message(FATAL_ERROR "the recorder missed the probe's sockets (saw families: ${families})")
endif()

read_families(${GAME_LOG})
foreach(family ${families})
  if(NOT family EQUAL 1 AND NOT family EQUAL 16)
    message(FATAL_ERROR "the game made a socket of address family ${family}, a network one")
  endif()
endforeach()
message("the whole game made sockets of these families only: ${families}")
