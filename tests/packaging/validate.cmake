# Checks one of the files a desktop reads with that desktop's own checker, when the machine has
# it (tools/packages.txt installs both); a warning fails as an error does, a hint does not.
# cmake -DTOOL=desktop-file-validate|appstreamcli [-DARGS="validate --no-net"] -DFILE=... -P validate.cmake
find_program(tool_path ${TOOL})
if(NOT tool_path)
  message("skipped: no ${TOOL} on this machine")
  return()
endif()
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${tool_path} ${args} ${FILE}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR "${out}${err}" MATCHES "(warning|error): ")
  message(FATAL_ERROR "${TOOL} finds fault with ${FILE}:\n${out}${err}")
endif()
message("${out}${err}")
