# Other windows reach the main window through main_window/main_window_operations.h.
# main_window.h is for the main window's own files and for the files that define
# Form1's handlers: any other file of SOURCE_DIR that includes it stops the build.
# Run at configure time by src/CMakeLists.txt and again at build time with
#   cmake -DSOURCE_DIR=<src> -P main_window_seam.cmake
function(zlv_check_main_window_seam source_dir)
  file(GLOB_RECURSE files "${source_dir}/*.cpp" "${source_dir}/*.h")
  set(offending)
  foreach(file ${files})
    if(file MATCHES "/main_window/[^/]*$")
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+[\"<]main_window/main_window\\.h[\">]")
    if(NOT includes)
      continue()
    endif()
    file(STRINGS "${file}" handlers REGEX "Form1::")
    if(NOT handlers)
      list(APPEND offending "${file}")
    endif()
  endforeach()
  if(offending)
    list(JOIN offending "\n  " list)
    message(FATAL_ERROR "These files include main_window/main_window.h but define no handler of Form1; "
                        "use main_window/main_window_operations.h instead:\n  ${list}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND SOURCE_DIR)
  zlv_check_main_window_seam("${SOURCE_DIR}")
  if(STAMP)
    file(TOUCH "${STAMP}")
  endif()
endif()
