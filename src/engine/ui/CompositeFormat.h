#pragma once
// Composite formats ("{0} of {1}", "级别 {0}") filled at run time through fmt, whose
// positional fields are the ones the game's formats use. A format that fmt rejects (an
// unknown index, an unbalanced brace) is logged and the format itself is the result, so
// the player sees the raw text rather than nothing.
#include "engine/ui/LogOwner.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace shelter::CompositeFormat {

using Args = fmt::dynamic_format_arg_store<fmt::format_context>;

// Writes the filled format into `out` (reusing its storage); false after a bad format.
// `owner` names whoever asked ("Label 'HUD/Price'"), for the log line.
bool FormatTo(std::string_view format, const Args& args, std::string& out, const LogOwner& owner = {});

template <class... A>
Args MakeArgs(const A&... values) {
  Args args;
  (args.push_back(values), ...);
  return args;
}

template <class... A>
std::string Format(std::string_view format, const A&... values) {
  std::string out;
  FormatTo(format, MakeArgs(values...), out);
  return out;
}

}  // namespace shelter::CompositeFormat
