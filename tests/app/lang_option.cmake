# --lang through the real command line on a Chinese system: the run speaks the language asked
# for, and the choice saved at the first start (from the channel, "zh") stays as it was.
# cmake -DPROGRAM=... -DOUT=... -P lang_option.cmake
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
get_filename_component(dir ${OUT} DIRECTORY)
file(REMOVE_RECURSE ${dir}/config)
set(ENV{XDG_CONFIG_HOME} ${dir}/config)
set(ENV{LANG} zh_CN.UTF-8)
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})

# The language button's label names the other language: "EN" in Chinese, "中文" in English.
function(expect_label label)
  run_game(${OUT} --frames 2 --scene LanguagePreview ${ARGN} --dump-state ${OUT})
  file(READ ${OUT} dump)
  string(FIND "${dump}" "\"text\": \"${label}\"" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "strandsalon ${ARGN} shows no label \"${label}\" in ${OUT}")
  endif()
endfunction()

expect_label("中文" --lang en)
expect_label("EN")
expect_label("EN" --lang zh)
file(READ ${dir}/config/strand-salon/settings.json settings)
if(NOT settings MATCHES "\"lang\": \"zh\"")
  message(FATAL_ERROR "--lang was saved: ${settings}")
endif()
execute_process(COMMAND ${PROGRAM} --headless --lang fr RESULT_VARIABLE refused ERROR_VARIABLE said)
if(NOT refused EQUAL 2 OR NOT said MATCHES "bad value for --lang: 'fr'")
  message(FATAL_ERROR "--lang fr gave ${refused}: ${said}")
endif()
