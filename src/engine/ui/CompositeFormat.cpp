/*
 * Runs fmt over a caller's format and stored arguments, and turns a rejected format into a log
 * line and the raw text instead of an exception.
 */
#include "engine/ui/CompositeFormat.h"

#include "engine/core/Log.h"

#include <iterator>

namespace shelter::CompositeFormat {

bool FormatTo(std::string_view format, const Args& args, std::string& out, const LogOwner& owner) {
  out.clear();
  try {
    fmt::vformat_to(std::back_inserter(out), fmt::string_view(format.data(), format.size()), args);
    return true;
  } catch (const fmt::format_error& e) {
    if (owner.empty())
      Log::Warningf("Bad composite format '{}': {}; shown as written", format, e.what());
    else
      Log::Warningf("{}: bad composite format '{}': {}; shown as written", owner.Name(), format, e.what());
    // Replaces anything fmt appended before it threw, so no half-filled text remains.
    out.assign(format);
    return false;
  }
}

}  // namespace shelter::CompositeFormat
