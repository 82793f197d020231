# Runs the drawing program into OUT and compares what it writes with the
# committed pictures in SOURCE, byte for byte.
#   cmake -DPROGRAM=<lab_make_pictures> -DSOURCE=<assets> -DOUT=<dir> -P pictures_byte_for_byte.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PROGRAM} ${OUT}/title.jpg ${OUT}/portrait.jpg RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${status}")
endif()
set(differing)
foreach(picture title.jpg portrait.jpg)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${picture} ${SOURCE}/${picture}
                  RESULT_VARIABLE different)
  if(different)
    list(APPEND differing ${picture})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "redrawn unlike the committed files: ${differing} (see ${OUT}); "
                      "run assets/src/make-pictures and commit the pictures if the change is meant")
endif()
