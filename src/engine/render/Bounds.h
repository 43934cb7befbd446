#pragma once
// The render data uses the engine's one axis-aligned box type.
#include "engine/core/Geometry.h"
