# Every library and executable of the project.
#
# Each folder under src/engine/ is one static library, shelter_<folder>, linked to the
# core; a folder lists further engine modules it needs, one name per line, in a file
# named DEPENDS. shelter_engine stands for all of them. Sources are globbed per folder, so
# adding a component is adding its two files.

file(GLOB SHELTER_ENGINE_MODULES LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src/engine
     ${PROJECT_SOURCE_DIR}/src/engine/*)
list(REMOVE_ITEM SHELTER_ENGINE_MODULES core)
set(SHELTER_ENGINE_LIBS)

function(shelter_engine_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/engine/${name}/*.cpp)
  add_library(shelter_${name} STATIC ${sources})
  target_include_directories(shelter_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(shelter_${name} PRIVATE shelter_warnings)
endfunction()

function(shelter_link module visibility)
  target_link_libraries(shelter_${module} ${visibility} ${ARGN})
endfunction()

# Links the library <prefix><folder> of each folder to those of the folders its DEPENDS
# file lists, one name per line.
function(shelter_link_depends root prefix)
  foreach(folder ${ARGN})
    set(deps_file ${root}/${folder}/DEPENDS)
    if(EXISTS ${deps_file})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${deps_file})
      file(STRINGS ${deps_file} deps)
      foreach(dep ${deps})
        string(STRIP "${dep}" dep)
        if(dep)
          target_link_libraries(${prefix}${folder} PUBLIC ${prefix}${dep})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

shelter_engine_module(core)
target_link_libraries(shelter_core PUBLIC glm::glm nlohmann_json::nlohmann_json spdlog::spdlog fmt::fmt)
target_compile_definitions(shelter_core PUBLIC GLM_ENABLE_EXPERIMENTAL SPDLOG_FMT_EXTERNAL)
# GUIDs are Boost.Uuid's (header-only), drawn from the engine's seeded generator.
target_link_libraries(shelter_core PRIVATE Boost::headers)
list(APPEND SHELTER_ENGINE_LIBS shelter_core)

foreach(module ${SHELTER_ENGINE_MODULES})
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/engine/${module})
    shelter_engine_module(${module})
    shelter_link(${module} PUBLIC shelter_core)
    list(APPEND SHELTER_ENGINE_LIBS shelter_${module})
  endif()
endforeach()
shelter_link_depends(${PROJECT_SOURCE_DIR}/src/engine shelter_ ${SHELTER_ENGINE_MODULES})
# Bullet's headers are the physics module's own business: no other module includes them.
if(TARGET shelter_physics)
  target_include_directories(shelter_physics SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
  shelter_link(physics PUBLIC ${BULLET_LIBRARIES})
endif()
# Path search on the point graph is Boost.Graph's A* (header-only).
if(TARGET shelter_navigation)
  shelter_link(navigation PUBLIC Boost::headers)
endif()
# The background file writer runs a thread of its own; long sound recipes are made on
# several threads.
shelter_link(platform PUBLIC Threads::Threads)
shelter_link(audio PUBLIC Threads::Threads)
# The synthesiser makes every sound of a scene as it loads, some millions of samples: it is
# optimised in Debug builds too, or every test that loads the bundled shelter waits on it.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/engine/audio/Synth.cpp
                            PROPERTIES COMPILE_OPTIONS "$<$<CONFIG:Debug>:-O2>")

add_library(shelter_engine INTERFACE)
target_link_libraries(shelter_engine INTERFACE ${SHELTER_ENGINE_LIBS})

# Each folder under src/game/ is one static library too, shelter_game_<folder>, over the
# whole engine; its DEPENDS file lists the game subsystems it includes. Before any of them
# is compiled, cmake/CheckLayers.cmake refuses an include of a subsystem its folder does
# not list, a cycle among the lists and an engine file that includes the game.
# shelter_game stands for all of them.
file(GLOB SHELTER_GAME_SUBSYSTEMS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/src/game
     ${PROJECT_SOURCE_DIR}/src/game/*)
file(GLOB_RECURSE SHELTER_LAYERED_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/game/*.h
     ${PROJECT_SOURCE_DIR}/src/game/*.cpp ${PROJECT_SOURCE_DIR}/src/game/*/DEPENDS
     ${PROJECT_SOURCE_DIR}/src/engine/*.h ${PROJECT_SOURCE_DIR}/src/engine/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers-checked.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers-checked.stamp
  DEPENDS ${SHELTER_LAYERED_FILES} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking the includes between the game subsystems against their DEPENDS"
  VERBATIM)
add_custom_target(shelter_layers_check DEPENDS ${CMAKE_BINARY_DIR}/layers-checked.stamp)

set(SHELTER_GAME_LIBS)
foreach(sub ${SHELTER_GAME_SUBSYSTEMS})
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/game/${sub})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/game/${sub}/*.cpp)
    add_library(shelter_game_${sub} STATIC ${sources})
    target_link_libraries(shelter_game_${sub} PUBLIC shelter_engine PRIVATE shelter_warnings)
    add_dependencies(shelter_game_${sub} shelter_layers_check)
    list(APPEND SHELTER_GAME_LIBS shelter_game_${sub})
  endif()
endforeach()
shelter_link_depends(${PROJECT_SOURCE_DIR}/src/game shelter_game_ ${SHELTER_GAME_SUBSYSTEMS})
# libcsv reads the balance table (Debian's libcsv-dev).
find_path(CSV_INCLUDE_DIR csv.h REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
# csv.h sits in /usr/include, which the compiler searches anyway; naming it as a system
# folder as well would reorder the search and break the standard library's
# #include_next <math.h> wherever CMake did not learn the compiler's own folders.
list(REMOVE_ITEM CSV_INCLUDE_DIR /usr/include)
target_include_directories(shelter_game_levels SYSTEM PRIVATE ${CSV_INCLUDE_DIR})
target_link_libraries(shelter_game_levels PRIVATE ${CSV_LIBRARY})

add_library(shelter_game INTERFACE)
target_link_libraries(shelter_game INTERFACE ${SHELTER_GAME_LIBS})

if(SHELTER_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
if(SHELTER_BENCH)
  add_subdirectory(bench)
endif()
if(SHELTER_APP AND EXISTS ${PROJECT_SOURCE_DIR}/src/app/CMakeLists.txt)
  add_subdirectory(src/app)
endif()
# The level designers' command needs the registrations of the app library.
if(SHELTER_APP AND NOT EMSCRIPTEN AND EXISTS ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(tools)
endif()
if(SHELTER_FUZZ AND EXISTS ${PROJECT_SOURCE_DIR}/fuzz/CMakeLists.txt)
  add_subdirectory(fuzz)
endif()
