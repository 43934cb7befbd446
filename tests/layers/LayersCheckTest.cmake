# The layers check (cmake/CheckLayers.cmake) on a copy of the sources: the tree as it is
# passes, and each planted fault below makes it fail with a line naming the fault.
#   cmake -DSOURCE_DIR=<repo>/src -DCHECK=<repo>/cmake/CheckLayers.cmake -DWORK_DIR=<tmp> -P LayersCheckTest.cmake
cmake_minimum_required(VERSION 3.25)

set(copy ${WORK_DIR}/src)
set(failures 0)

function(fresh_copy)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${copy})
  file(COPY ${SOURCE_DIR}/game ${SOURCE_DIR}/engine DESTINATION ${copy} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp"
       PATTERN "DEPENDS")
endfunction()

# Runs the check on the copy; `expect` is PASS or the text its failure must contain.
function(expect_check what expect)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy} -P ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(expect STREQUAL "PASS")
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${what}: the check failed, expected it to pass:\n${out}")
    endif()
  elseif(rc EQUAL 0)
    message(SEND_ERROR "${what}: the check passed, expected it to fail with \"${expect}\"")
  else()
    string(FIND "${out}" "${expect}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${what}: the check failed without \"${expect}\":\n${out}")
    endif()
  endif()
endfunction()

function(append file text)
  file(APPEND ${copy}/${file} "${text}\n")
endfunction()

fresh_copy()
expect_check("the sources as they are" PASS)

# An include the folder declares is no fault: the check does not refuse everything.
append(game/hero/Hero.cpp "#include \"game/core/Ticker.h\"")
expect_check("a declared include" PASS)

# Each case: the file to change, the line to add, what the failure must say.
set(cases
    "game/persistence/SaveRecord.h|#include \"game/hero/Hero.h\"|game/persistence/SaveRecord.h: #include \"game/hero/Hero.h\": \"hero\" is not in game/persistence/DEPENDS"
    "game/core/Ticker.cpp|  #  include \"game/root/GameStartup.h\"|game/core/Ticker.cpp: #  include \"game/root/GameStartup.h\": \"root\" is not in game/core/DEPENDS"
    "game/hero/DEPENDS|junk|cycle: hero -> junk -> hero"
    "game/settings/DEPENDS|gadgets|game/settings/DEPENDS: \"gadgets\" is no game subsystem"
    "engine/scene/StateDump.cpp|#include \"game/hero/Hero.h\"|engine/scene/StateDump.cpp: #include \"game/hero/Hero.h\": the engine includes no game file")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 says)
  fresh_copy()
  append(${file} "${line}")
  expect_check("${file} + ${line}" "${says}")
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
