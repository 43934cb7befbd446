# The browser build's libraries, as the same targets and variables the native find_package
# calls give: the C libraries from their wasm builds (scripts/web-setup.sh writes where they
# are into the cache's libraries.cmake), the header-only ones from the native packages'
# headers.
# The browser build's own tests (src/app/web) run through ctest in its build folder.
enable_testing()

if(NOT SHELTER_WEB_CACHE)
  if(DEFINED ENV{SHELTER_WEB_CACHE})
    set(SHELTER_WEB_CACHE $ENV{SHELTER_WEB_CACHE})
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(SHELTER_WEB_CACHE $ENV{XDG_CACHE_HOME}/shelter-web)
  else()
    set(SHELTER_WEB_CACHE $ENV{HOME}/.cache/shelter-web)
  endif()
endif()
set(SHELTER_WEB_CACHE ${SHELTER_WEB_CACHE} CACHE PATH "Where scripts/web-setup.sh keeps the wasm libraries")
if(NOT EXISTS ${SHELTER_WEB_CACHE}/libraries.cmake)
  message(FATAL_ERROR "No wasm libraries in ${SHELTER_WEB_CACHE}: run scripts/web-setup.sh first")
endif()
include(${SHELTER_WEB_CACHE}/libraries.cmake)

function(shelter_web_interface name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${SHELTER_WEB_HEADERS})
endfunction()
shelter_web_interface(glm::glm)
shelter_web_interface(nlohmann_json::nlohmann_json)
shelter_web_interface(Boost::headers)
shelter_web_interface(CLI11::CLI11)
# stb's headers are included by their own names (the screenshot's PNG writer).
include_directories(SYSTEM ${SHELTER_WEB_HEADERS}/stb)
# fmt and spdlog compile into each program that uses them.
shelter_web_interface(fmt::fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
shelter_web_interface(spdlog::spdlog)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
# No threads in the browser build: the file writer and the sound builder run inline.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

set(BULLET_INCLUDE_DIRS ${SHELTER_WEB_bullet}/include/bullet)
set(BULLET_LIBRARIES ${SHELTER_WEB_bullet}/lib/libBulletDynamics.a ${SHELTER_WEB_bullet}/lib/libBulletCollision.a
    ${SHELTER_WEB_bullet}/lib/libLinearMath.a)
set(CSV_INCLUDE_DIR ${SHELTER_WEB_libcsv}/include CACHE PATH "" FORCE)
set(CSV_LIBRARY ${SHELTER_WEB_libcsv}/lib/libcsv.a CACHE FILEPATH "" FORCE)

add_library(SDL2::SDL2 INTERFACE IMPORTED GLOBAL)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE ${SHELTER_WEB_sdl2}/include ${SHELTER_WEB_sdl2}/include/SDL2)
target_link_libraries(SDL2::SDL2 INTERFACE ${SHELTER_WEB_sdl2}/lib/libSDL2.a)
set(SDL2_FOUND TRUE)

add_library(shelter_web_imgui INTERFACE IMPORTED GLOBAL)
target_include_directories(shelter_web_imgui SYSTEM INTERFACE ${SHELTER_WEB_imgui}/include/imgui)
target_link_libraries(shelter_web_imgui INTERFACE ${SHELTER_WEB_imgui}/lib/libimgui.a)

# Exceptions carry errors through the game as on the desktop; routines' symmetric transfer
# needs tail calls.
add_compile_options(-fexceptions -mtail-call)
# The coroutine shim maps onto std::experimental, which this clang (14) still reads.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# libc++ 13 lacks a few standard pieces the game uses; the shims in src/engine/core/compat
# stand in for them in this build only.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/src/engine/core/compat)
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/src/engine/core/compat/StdCompat.h")
