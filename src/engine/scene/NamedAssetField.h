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

template <class Library, class Asset>
void FindNamedAsset(const ReadSite& at, const void* what, void* field, const nlohmann::json& name) {
  auto& out = *static_cast<std::shared_ptr<Asset>*>(field);
  const std::string& text = name.get_ref<const std::string&>();
  if (GameObject* holder = at.holder()) out = Library::FindIn(holder->scene(), text);
  if (!out)
    at.FailText(fmt::format("no {} named \"{}\" in a {} of the scene", static_cast<const char*>(what), text,
                            ShortTypeName(typeid(Library))));
}

// `Library::FindIn(scene, name)` finds a named asset; `readInline` reads an object.
// `codec` says what was expected when the value is neither (asked only then); `what`
// names the asset in messages ("material") and is kept until the lookup runs.
template <class Library, class Asset, class ReadInline>
void ReadNamedAsset(const nlohmann::json& v, std::shared_ptr<Asset>& out, ReadSite& site, const FieldCodec& codec,
                    const char* what, ReadInline&& readInline) {
  if (v.is_null()) {
    out = nullptr;
  } else if (v.is_string()) {
    out = nullptr;
    site.Defer(&FindNamedAsset<Library, Asset>, what, &out, v);
  } else if (v.is_object()) {
    out = readInline(v, site);
  } else {
    site.Fail(codec.Expected(), v);
  }
}

}  // namespace shelter
