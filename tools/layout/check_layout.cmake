# Reads every #include "..." line of the program's folders and of platform/, and the
# libraries the program's folders link, and fails when one breaks the layout:
#   - a program folder includes anything under platform/ but platform/include;
#   - a program folder includes or links a folder of a higher floor;
#   - folders of one floor include or link each other round in a cycle;
#   - platform/ includes a program folder.
# Floors, top down: shell; curves, dialogs, print, settings; state; calendar, hangul,
# resources. The API headers of platform/include are included by their bare names.
#
#   cmake -DROOT=<top of the tree> -P check_layout.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "check_layout.cmake needs -DROOT=<top of the tree>")
endif()

set(floor_shell 4)
set(floor_curves 3)
set(floor_dialogs 3)
set(floor_print 3)
set(floor_settings 3)
set(floor_state 2)
set(floor_calendar 1)
set(floor_hangul 1)
set(floor_resources 1)
set(program_folders shell curves dialogs print settings state calendar hangul resources)

set(faults "")
set(edges "") # "from>to" for includes within one floor

function(source_files folder out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# The quoted include paths of a file.
function(included_paths file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(paths "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
    list(APPEND paths "${path}")
  endforeach()
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()

function(first_folder path out)
  string(REGEX MATCH "^[^/]+/" top "${path}")
  string(REGEX REPLACE "/$" "" top "${top}")
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS program_folders)
  source_files(${folder} files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    included_paths("${file}" paths)
    foreach(path IN LISTS paths)
      first_folder("${path}" top)
      if(top STREQUAL "platform")
        if(NOT path MATCHES "^platform/include/")
          list(APPEND faults "${name} includes the layer internal \"${path}\"")
        endif()
      elseif(top AND DEFINED floor_${top} AND NOT top STREQUAL folder)
        if(floor_${top} GREATER floor_${folder})
          list(APPEND faults "${name} includes \"${path}\" of the higher floor ${top}/")
        elseif(floor_${top} EQUAL floor_${folder})
          list(APPEND edges "${folder}>${top}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

# The libraries follow the same floors: each program folder's library is named after it.
foreach(folder IN LISTS program_folders)
  set(lists "${ROOT}/${folder}/CMakeLists.txt")
  if(NOT EXISTS "${lists}")
    continue()
  endif()
  file(READ "${lists}" text)
  string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^target_link_libraries\\(|\\)$" "" call "${call}")
    string(REGEX REPLACE "[ \t\r\n]+" ";" words "${call}")
    foreach(library IN LISTS words)
      if(DEFINED floor_${library} AND floor_${library} GREATER floor_${folder})
        list(APPEND faults "${folder}/CMakeLists.txt links ${library} of a higher floor")
      elseif(DEFINED floor_${library} AND floor_${library} EQUAL floor_${folder}
             AND NOT library STREQUAL folder)
        list(APPEND edges "${folder}>${library}")
      endif()
    endforeach()
  endforeach()
endforeach()

source_files(platform files)
foreach(file IN LISTS files)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  included_paths("${file}" paths)
  foreach(path IN LISTS paths)
    first_folder("${path}" top)
    if(top AND DEFINED floor_${top})
      list(APPEND faults "${name} includes \"${path}\" of the program")
    endif()
  endforeach()
endforeach()

# A folder that reaches itself through same-floor includes stands in a cycle.
list(REMOVE_DUPLICATES edges)
foreach(start IN LISTS program_folders)
  set(reached "")
  set(frontier ${start})
  while(frontier)
    list(POP_FRONT frontier from)
    foreach(edge IN LISTS edges)
      if(edge MATCHES "^${from}>(.+)$")
        set(to ${CMAKE_MATCH_1})
        if(NOT to IN_LIST reached)
          list(APPEND reached ${to})
          list(APPEND frontier ${to})
        endif()
      endif()
    endforeach()
  endwhile()
  if(start IN_LIST reached)
    list(APPEND faults "${start}/ uses folders of its own floor that use it in turn")
  endif()
endforeach()

# One line per fault, unwrapped, so each names its file in full.
if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "The includes and links above break the layout.")
endif()
message(STATUS "Every include and link follows the layout")
