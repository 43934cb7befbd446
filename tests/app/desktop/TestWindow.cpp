/*
 * Fills in the options for a hidden, unsynchronised GlWindow and passes its result and error
 * straight back.
 */
#include "TestWindow.h"

namespace shelter::app::testing {

std::unique_ptr<GlWindow> OpenTestWindow(glm::ivec2 size, std::string& error) {
  GlWindowOptions options;
  options.size = size;
  options.hidden = true;
  options.vsync = false;
  options.allowOffscreenDriver = true;
  return GlWindow::Open(options, error);
}

}  // namespace shelter::app::testing
