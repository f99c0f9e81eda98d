# `make install DESTDIR=...` as the Makefile does it, into a stage folder of the test's own, then
# the installed program, headless and without --assets, from a folder far from the build tree:
# it must find the installed assets and draw a scene. The desktop files and every icon size
# must be in place too.
# cmake -DBUILD=... -DCHECKER=... -DAPP_ID=... -DOUT=... -P installed_game.cmake
set(prefix /usr/local)
set(stage ${OUT}/stage)
set(installed ${stage}${prefix})
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(ENV{DESTDIR} ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE install_result OUTPUT_QUIET ERROR_VARIABLE install_err)
unset(ENV{DESTDIR})
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${install_err}")
endif()

foreach(file bin/strandsalon share/applications/${APP_ID}.desktop
             share/metainfo/${APP_ID}.metainfo.xml share/strandsalon/assets/Scenes)
  if(NOT EXISTS ${installed}/${file})
    message(FATAL_ERROR "not installed: ${prefix}/${file}")
  endif()
endforeach()
foreach(size 32 48 64 128 256 512)
  set(icon ${installed}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  execute_process(COMMAND ${CHECKER} ${icon} RESULT_VARIABLE check_result OUTPUT_VARIABLE said)
  if(NOT check_result EQUAL 0 OR NOT said MATCHES " is ${size}x${size},")
    message(FATAL_ERROR "the ${size} px icon is missing, the wrong size or blank: ${said}")
  endif()
endforeach()

set(shot ${OUT}/installed.png)
execute_process(COMMAND ${installed}/bin/strandsalon --headless --seed 1 --fixed-dt 0.0166667
                        --scene Salon --frames 5 --savedir ${OUT}/save --screenshot ${shot}
                WORKING_DIRECTORY ${OUT}
                RESULT_VARIABLE run_result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT run_result EQUAL 0)
  message(FATAL_ERROR "the installed strandsalon exited with ${run_result}:\n${out}${err}")
endif()
if("${out}${err}" MATCHES "no assets folder|\\[warning\\]|\\[error\\]")
  message(FATAL_ERROR "the installed strandsalon complained:\n${out}${err}")
endif()
execute_process(COMMAND ${CHECKER} ${shot} RESULT_VARIABLE check_result)
if(NOT check_result EQUAL 0)
  message(FATAL_ERROR "the installed strandsalon's screenshot shows no drawn scene")
endif()
if(NOT EXISTS ${OUT}/save/log.txt)
  message(FATAL_ERROR "the installed strandsalon kept no log in its save folder")
endif()
