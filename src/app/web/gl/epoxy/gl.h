#pragma once
// The renderer includes libepoxy's header; in the browser the same GL names are WebGL2's,
// from emscripten's GLES 3.0 header, and the context comes from SDL. This folder is on the
// include path of the browser build only.
#include <GLES3/gl3.h>

// WebGL2 is GL ES 3.0; the renderer asks for nothing beyond it on this path.
inline int epoxy_gl_version() { return 30; }
