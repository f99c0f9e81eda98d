# expect_log_steps(<log> <step>...): fails unless the log holds each step's text, in order,
# each after the one before it.
function(expect_log_steps log)
  set(from 0)
  foreach(step IN LISTS ARGN)
    string(SUBSTRING "${log}" ${from} -1 rest)
    string(FIND "${rest}" "${step}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "after the steps before it, the log has no \"${step}\":\n${log}")
    endif()
    math(EXPR from "${from} + ${found} + 1")
  endforeach()
endfunction()
