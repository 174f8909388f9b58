# Runs the picture generator into OUT and fails unless its files and the
# committed ones in EXPECTED are the same, byte for byte.
#   cmake -DGENERATOR=... -DWINE_RUN=... -DEXPECTED=... -DOUT=... -P check_regenerated.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${WINE_RUN} ${GENERATOR} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc
                OUTPUT_QUIET INPUT_FILE /dev/null)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${rc}")
endif()

file(GLOB made RELATIVE ${OUT} ${OUT}/*)
file(GLOB committed RELATIVE ${EXPECTED} ${EXPECTED}/*)
list(SORT made)
list(SORT committed)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "the generator makes [${made}] but assets/pictures holds [${committed}]")
endif()
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${EXPECTED}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "assets/pictures/${name} is not what the generator makes now: "
                        "build the target assets_regenerate and commit the pictures")
  endif()
  message(STATUS "${name} as committed")
endforeach()
