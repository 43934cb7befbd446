#pragma once
// Helpers for codecs that read a JSON object member by member (meshes, materials, clips),
// so a bad member gets the message a bad field would, with the member's name in the
// field's place.
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace shelter {

template <class V>
void ReadMember(const FieldCodec& codec, const nlohmann::json& value, std::string_view key, V& out, ReadSite& site) {
  site.Push(key);
  codec.Read(value, &out, site);
  site.Pop();
}

[[noreturn]] inline void UnknownMember(ReadSite& site, std::string_view what, const std::string& key,
                                       std::string_view known) {
  site.FailText(fmt::format("{} has no member \"{}\" (its members: {})", what, key, known));
}

}  // namespace shelter
