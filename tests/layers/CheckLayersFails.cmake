# The layer check run on a small tree with two includes upwards (one quoted, one in angle brackets) and one
# between siblings, beside a system header in angle brackets: it must fail and name exactly those three.
# Usage: cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<tree> -P CheckLayersFails.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${FIXTURE} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "The check said:\n${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with an upward include")
endif()
foreach(expected
    "options/Options.h:4: options includes scores (\"scores/Scores.h\"), which is not below it"
    "engine/Ground.h:4: engine includes options (<options/Options.h>), which is not below it"
    "scores/qt/ScoresWindow.h:3: scores/qt includes options/qt (\"options/qt/OptionsWindow.h\"), which is not below it")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say: ${expected}")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]+, which is not below it" named "${output}")
list(LENGTH named count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the check named ${count} includes, not the 3 against the layers")
endif()
