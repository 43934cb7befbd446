#pragma once

namespace shelter::game {

// Published by the save store right before every write: savables put their state in now.
struct SaveGatherDataRequest {};

}  // namespace shelter::game
