// Input scripts are outside input: every line is read or named in a ScriptError.
#include "app/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto script = shelter::app::InputScript::Parse(text, "fuzz.txt");
    for (const auto& e : script.events())
      if (e.line <= 0) __builtin_trap();  // every event knows its line
  } catch (const shelter::app::ScriptError&) {
  }
  return 0;
}
