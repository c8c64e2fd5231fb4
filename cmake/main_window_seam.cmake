# Other windows reach the main window through main_window/main_window_operations.h.
# main_window.h is for the main window's own files and for the files that define
# Form1's handlers. The check asks the compiler, not the spelling of the source:
# - what an object includes comes from its dependency file (the compiler's -MD output),
#   so "../main_window/main_window.h", "main_window//main_window.h" or a header that
#   includes it on the way all count;
# - what an object defines comes from its symbol table, so a comment or a string naming
#   Form1:: does not count, only a compiled handler of Form1.
# zlv_check_main_window_seam(TARGET SOURCE_DIR) checks TARGET at every build that links it
# anew; a refusal fails the build, and every build after it, until the file is mended.
# The script itself: cmake -DOBJECTS_FILE=<list> -DSOURCE_DIR=<src> -DNM=<nm>
#   [-DBINARY_DIR=<top build>] [-DSTAMP=<file touched when the check passes>] -P main_window_seam.cmake

set(zlv_main_window_seam_script "${CMAKE_CURRENT_LIST_FILE}")

function(zlv_check_main_window_seam target source_dir)
  set(objects_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_seam_objects.txt")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_seam.stamp")
  file(GENERATE OUTPUT "${objects_file}" CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -DOBJECTS_FILE=${objects_file} -DSOURCE_DIR=${source_dir}
            -DNM=${CMAKE_NM} -DBINARY_DIR=${CMAKE_BINARY_DIR} -DSTAMP=${stamp}
            -P "${zlv_main_window_seam_script}"
    DEPENDS ${target} "${objects_file}" "${zlv_main_window_seam_script}"
    COMMENT "Checking that only the main window's files include main_window.h (${target})"
    VERBATIM)
  add_custom_target(${target}_main_window_seam ALL DEPENDS "${stamp}")
endfunction()

# The files a dependency file names, made absolute and free of "." and "..": a compiler
# launcher may write them relative to the folder the compiler ran in (the target's build
# folder with make, the top build folder with ninja).
function(zlv_seam_dependencies depfile out)
  file(READ "${depfile}" content)
  string(REGEX REPLACE "\\\\\r?\n" " " content "${content}")
  string(REPLACE "\\ " "<space>" content "${content}")
  # System headers cannot be the main window's.
  string(REGEX REPLACE "(^|[ \t\n])/usr/[^ \t\r\n]*" " " content "${content}")
  string(REGEX REPLACE "^[^:]*:[ \t]" "" content "${content}")
  string(REGEX MATCHALL "[^ \t\r\n]+" tokens "${content}")
  string(REGEX REPLACE "/CMakeFiles/.*$" "" compile_dir "${depfile}")
  set(files)
  foreach(token ${tokens})
    string(REPLACE "<space>" " " token "${token}")
    if(NOT IS_ABSOLUTE "${token}")
      set(candidate "${compile_dir}/${token}")
      if(NOT EXISTS "${candidate}" AND BINARY_DIR)
        set(candidate "${BINARY_DIR}/${token}")
      endif()
      set(token "${candidate}")
    endif()
    cmake_path(NORMAL_PATH token)
    list(APPEND files "${token}")
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(zlv_seam_defines_handler object out)
  execute_process(COMMAND "${NM}" -C --defined-only "${object}"
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${object}")
  endif()
  # An out-of-line member defined in this object; inline members of the header are weak.
  if(symbols MATCHES "(^|\n)[0-9a-fA-F]* T Form1::")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(zlv_seam_check_objects objects source_dir)
  file(REAL_PATH "${source_dir}" source_dir)
  set(header "${source_dir}/main_window/main_window.h")
  set(offending)
  foreach(object ${objects})
    if(NOT EXISTS "${object}.d")
      message(FATAL_ERROR "${object} has no dependency file: the seam check needs the compiler's -MD output")
    endif()
    zlv_seam_dependencies("${object}.d" files)
    list(POP_FRONT files source)
    set(includes FALSE)
    foreach(file ${files})
      if(EXISTS "${file}")
        file(REAL_PATH "${file}" real)
        if(real STREQUAL header)
          set(includes TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(NOT includes)
      continue()
    endif()
    file(REAL_PATH "${source}" source)
    cmake_path(GET source PARENT_PATH folder)
    if(folder STREQUAL "${source_dir}/main_window")
      continue()
    endif()
    zlv_seam_defines_handler("${object}" defines)
    if(NOT defines)
      list(APPEND offending "${source}")
    endif()
  endforeach()
  if(offending)
    list(JOIN offending "\n  " list)
    message(FATAL_ERROR "These files include main_window/main_window.h but define no handler of Form1; "
                        "use main_window/main_window_operations.h instead:\n  ${list}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND OBJECTS_FILE)
  file(STRINGS "${OBJECTS_FILE}" objects)
  zlv_seam_check_objects("${objects}" "${SOURCE_DIR}")
  if(STAMP)
    file(TOUCH "${STAMP}")
  endif()
endif()
