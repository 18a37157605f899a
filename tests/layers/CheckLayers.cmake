# Fails when a file of the game's folders includes a folder that is not below its own, naming the file, the
# line and both folders. Usage: cmake -DROOT=<source tree> -P CheckLayers.cmake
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

foreach(entry IN LISTS layers)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 folder)
  list(GET entry 1 layer)
  set("layer_${folder}" ${layer})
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
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    get_filename_component(to "${included}" DIRECTORY)
    if(to STREQUAL "" OR to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED "layer_${to}")
      message(NOTICE "${file}:${number}: ${from} includes ${to} (\"${included}\"), a folder with no layer")
      math(EXPR broken "${broken} + 1")
    elseif(NOT layer_${to} LESS layer_${from})
      message(NOTICE "${file}:${number}: ${from} includes ${to} (\"${included}\"), which is not below it")
      math(EXPR broken "${broken} + 1")
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) against the layers")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only their own folder and folders below it")
