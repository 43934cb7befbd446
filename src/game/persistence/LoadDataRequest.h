#pragma once

namespace shelter::game {

// Published by the save store on regaining focus: savables re-apply their stored records.
struct LoadDataRequest {};

}  // namespace shelter::game
