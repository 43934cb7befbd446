# Cross build for the browser with Debian's emscripten: its own toolchain file, plus what
# that emcc needs here. scripts/web.sh passes this file; scripts/web-setup.sh builds the C
# libraries with it.
set(SHELTER_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Debian's emscripten")
include(${SHELTER_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# The link step runs emscripten's JavaScript tools, which load Debian's node modules.
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
