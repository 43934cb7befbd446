#pragma once
// Fields that hold a shared asset (a material, an animation clip) written either inline
// or as the name of one kept by a library component somewhere in the scene. The name is
// looked up once every object exists, so the library may come later in the file.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace shelter {

// `Library::FindIn(scene, name)` finds a named asset; `readInline` reads an object.
template <class Library, class Asset, class ReadInline>
void ReadNamedAsset(const nlohmann::json& v, std::shared_ptr<Asset>& out, ReadSite& site, std::string_view expected,
                    std::string_view what, ReadInline&& readInline) {
  if (v.is_null()) {
    out = nullptr;
  } else if (v.is_string()) {
    out = nullptr;
    const std::string name = v.get<std::string>();
    GameObject* holder = site.holder();
    const std::string library(ShortTypeName(typeid(Library)));
    site.Defer([&out, name, holder, library, what = std::string(what)](const ReadSite& at) {
      if (holder) out = Library::FindIn(holder->scene(), name);
      if (!out) at.FailText(fmt::format("no {} named \"{}\" in a {} of the scene", what, name, library));
    });
  } else if (v.is_object()) {
    out = readInline(v, site);
  } else {
    site.Fail(expected, v);
  }
}

}  // namespace shelter
