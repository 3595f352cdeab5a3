cmake_minimum_required(VERSION 3.25)

# Runs the include check on a small tree that breaks each rule once, beside includes that
# keep the rules, and expects exactly those faults to be named.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree that breaks the layout:\n${output}")
endif()
set(expected
  "state/low.h includes \"shell/top.h\" of the higher floor shell/"
  "state/CMakeLists.txt links curves of a higher floor"
  "curves/window.cpp includes the layer internal \"platform/user/window.h\""
  "platform/user/window.h includes \"state/low.h\" of the program"
  "curves/ uses folders of its own floor that use it in turn"
  "dialogs/ uses folders of its own floor that use it in turn")
foreach(fault IN LISTS expected)
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check did not name: ${fault}\n${output}")
  endif()
endforeach()
foreach(innocent IN ITEMS "print/" "settings/" "shell/top.h includes")
  string(FIND "${output}" "${innocent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The check blamed ${innocent}, which keeps the layout:\n${output}")
  endif()
endforeach()
