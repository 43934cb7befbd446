#pragma once
// The GL state of what is drawn over the finished scene (debug lines, particles): tested
// against the scene's depth but not written to it, both faces, blended with straight alpha.
#include <epoxy/gl.h>

namespace shelter::app {

inline void BeginOverlay() {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Back to what the scene pass expects: depth writes on, no blending.
inline void EndOverlay() {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace shelter::app
