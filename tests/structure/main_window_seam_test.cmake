# Builds the small tree in main_window_seam/ and expects the seam check to refuse every
# window that reaches main_window.h, however the include is spelled, and only those;
# a second build must refuse them again rather than pass on what the first one linked.
# cmake -DFIXTURE=<dir> -DWORK=<dir> -DSEAM_SCRIPT=<script> -DCXX=<compiler> -DGENERATOR=<g> -P ...
set(refused plain_include parent_include dot_include double_slash_include through_header
            handler_in_comment)
set(accepted main_window_controls main_window_lists some_window)

file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${WORK}" -G "${GENERATOR}"
                        -DCMAKE_CXX_COMPILER=${CXX} -DSEAM_SCRIPT=${SEAM_SCRIPT}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the tree did not configure:\n${output}")
endif()

foreach(build first second)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}"
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  if(NOT failed)
    message(FATAL_ERROR "the ${build} build passed the seam check:\n${output}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
  string(REGEX MATCH "define no handler of Form1.*" report "${output}")
  if(NOT report)
    message(FATAL_ERROR "the ${build} build failed, but not at the seam check:\n${output}")
  endif()
  foreach(name ${refused})
    if(NOT report MATCHES "/lists/${name}\\.cpp")
      message(FATAL_ERROR "the ${build} build did not refuse ${name}.cpp:\n${report}")
    endif()
  endforeach()
  foreach(name ${accepted})
    if(report MATCHES "/${name}\\.cpp")
      message(FATAL_ERROR "the ${build} build refused ${name}.cpp:\n${report}")
    endif()
  endforeach()
endforeach()
