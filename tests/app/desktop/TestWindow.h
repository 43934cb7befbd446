#pragma once
// The hidden GL 3.3 window the drawn-frame tests render from (offscreen targets inside it).
#include "app/desktop/GlWindow.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace shelter::app::testing {

// Null with the reason when no GL 3.3 context can be had (the tests then skip).
std::unique_ptr<GlWindow> OpenTestWindow(glm::ivec2 size, std::string& error);

}  // namespace shelter::app::testing
