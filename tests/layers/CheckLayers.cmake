# Fails when a file of the game's folders includes a folder that is not below its own, naming the file, the
# line and both folders. It reads every .h, .cpp and .h.in under engine/, options/, scores/ and shell/, and
# every include in them of a file in the source tree, quoted or in angle brackets.
# Usage: cmake -DROOT=<source tree> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()

# The layers, bottom to top: a file may include its own folder and the folders of lower layers. Folders of
# one layer are siblings, neither including the other; every Qt folder stands above every logic folder.
set(layers
  engine=0          # the ground: shared state, shapes, the seams
  options=1
  scores=2
  engine/game=3     # the main window's logic
  shell=4           # the Qt ground: platform, forms, the main and About windows
  options/qt=5
  scores/qt=5
  shell/program=6)  # what makes all the windows

set(tops)
foreach(entry IN LISTS layers)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 folder)
  list(GET entry 1 layer)
  set("layer_${folder}" ${layer})
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND tops "${top}")
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${ROOT}"
     "${ROOT}/engine/*" "${ROOT}/options/*" "${ROOT}/scores/*" "${ROOT}/shell/*")
list(FILTER files INCLUDE REGEX "\\.(h|cpp|h\\.in)$")
list(SORT files)

set(broken 0)
foreach(file IN LISTS files)
  get_filename_component(from "${file}" DIRECTORY)
  if(NOT DEFINED "layer_${from}")
    message(NOTICE "${file}: its folder ${from} has no layer in tests/layers/CheckLayers.cmake")
    math(EXPR broken "${broken} + 1")
    continue()
  endif()
  file(READ "${ROOT}/${file}" text)
  # One list element a line: characters that would split or join elements go first.
  string(REGEX REPLACE "[][;\\\\]" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(included "${CMAKE_MATCH_1}")
      set(spelled "\"${included}\"")
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(included "${CMAKE_MATCH_1}")
      set(spelled "<${included}>")
      # Angle brackets name a system or library header too (<sys/stat.h>): only a path into the source
      # tree is the game's.
      string(REGEX REPLACE "/.*" "" top "${included}")
      if(NOT top IN_LIST tops AND NOT IS_DIRECTORY "${ROOT}/${top}")
        continue()
      endif()
    else()
      continue()
    endif()
    get_filename_component(to "${included}" DIRECTORY)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED "layer_${to}")
      message(NOTICE "${file}:${number}: ${from} includes ${to} (${spelled}), a folder with no layer")
      math(EXPR broken "${broken} + 1")
    elseif(NOT layer_${to} LESS layer_${from})
      message(NOTICE "${file}:${number}: ${from} includes ${to} (${spelled}), which is not below it")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) against the layers")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only their own folder and folders below it")
