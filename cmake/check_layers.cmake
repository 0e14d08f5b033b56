cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header its folder's layer may not use.
#   platform  <-  banks  <-  quiz, study  <-  the window folders (app, setup, runner, results, flashcards,
#                                             progress, manual_pages)
# A window folder includes another window folder only through that folder's public headers
# below. The saver program (flashcards/saver) uses its own folder and the settings store.
# Run as: cmake -DSOURCE_DIR=<source folder> -P check_layers.cmake

set(layer_platform 0)
set(layer_banks 1)
set(layer_quiz 2)
set(layer_study 2)
set(window_folders app setup runner results flashcards progress manual_pages)
foreach(folder IN LISTS window_folders)
  set(layer_${folder} 3)
endforeach()

set(public_headers
  app/startup.h
  flashcards/study_saver.h
  flashcards/windows.h
  manual_pages/manual_links.h
  manual_pages/windows.h
  progress/progress_file.h
  progress/progress_record.h
  progress/windows.h
  results/windows.h
  runner/answer_display.h
  runner/windows.h
  setup/quiz_start.h
  setup/windows.h)

set(faults "")
foreach(folder platform banks quiz study ${window_folders})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" target_folder "${header}")
      if(source MATCHES "^flashcards/saver/")
        if(NOT header MATCHES "^flashcards/saver/" AND NOT header STREQUAL "platform/settings.h")
          list(APPEND faults "${source}: the saver program includes ${header}")
        endif()
        continue()
      endif()
      if(target_folder STREQUAL folder OR NOT DEFINED layer_${target_folder})
        continue()
      endif()
      if(layer_${target_folder} GREATER layer_${folder})
        list(APPEND faults "${source}: ${folder} is below ${target_folder} and includes ${header}")
      elseif(layer_${target_folder} EQUAL layer_${folder} AND NOT header IN_LIST public_headers)
        list(APPEND faults "${source}: ${header} is internal to ${target_folder}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Includes across layers:\n  ${report}")
endif()
