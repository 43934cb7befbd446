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

# A module without sources yet (or header-only) becomes an interface library, so a folder
# that is still being written never breaks the configure step.
function(shelter_engine_module name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/engine/${name}/*.cpp)
  if(sources)
    add_library(shelter_${name} STATIC ${sources})
    target_include_directories(shelter_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(shelter_${name} PRIVATE shelter_warnings)
  else()
    add_library(shelter_${name} INTERFACE)
    target_include_directories(shelter_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

function(shelter_link module visibility)
  get_target_property(type shelter_${module} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(shelter_${module} INTERFACE ${ARGN})
  else()
    target_link_libraries(shelter_${module} ${visibility} ${ARGN})
  endif()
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
foreach(module ${SHELTER_ENGINE_MODULES})
  set(deps_file ${PROJECT_SOURCE_DIR}/src/engine/${module}/DEPENDS)
  if(EXISTS ${deps_file})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${deps_file})
    file(STRINGS ${deps_file} deps)
    foreach(dep ${deps})
      string(STRIP "${dep}" dep)
      if(dep)
        shelter_link(${module} PUBLIC shelter_${dep})
      endif()
    endforeach()
  endif()
endforeach()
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

file(GLOB_RECURSE SHELTER_GAME_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/game/*.cpp)
add_library(shelter_game STATIC ${SHELTER_GAME_SOURCES})
target_link_libraries(shelter_game PUBLIC shelter_engine PRIVATE shelter_warnings)
# libcsv reads the balance table (Debian's libcsv-dev).
find_path(CSV_INCLUDE_DIR csv.h REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
target_include_directories(shelter_game SYSTEM PRIVATE ${CSV_INCLUDE_DIR})
target_link_libraries(shelter_game PRIVATE ${CSV_LIBRARY})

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
if(SHELTER_APP AND EXISTS ${PROJECT_SOURCE_DIR}/tools/CMakeLists.txt)
  add_subdirectory(tools)
endif()
if(SHELTER_FUZZ AND EXISTS ${PROJECT_SOURCE_DIR}/fuzz/CMakeLists.txt)
  add_subdirectory(fuzz)
endif()
