#pragma once
// A callback list (Multicast<>) wired in a scene file: a list of calls, each naming an
// object, a component type on it and one of the methods that type registers for wiring:
//
//   "OnAttackPressed": [{ "object": "/Hero/Model", "component": "AnimationPlayer", "method": "Stop" }]
//
// The type and the method are checked at once, the object and its component once every
// object of the file exists. A call whose component has been destroyed does nothing.
#include "engine/scene/FieldCodec.h"

namespace shelter {

class ComponentRegistry;

class CallbackListCodec final : public FieldCodec {
 public:
  explicit CallbackListCodec(const ComponentRegistry& registry) : registry_(registry) {}
  std::string Expected() const override {
    return "a list of calls { \"object\": path, \"component\": type, \"method\": name }";
  }
  void Read(const nlohmann::json& value, void* field, ReadSite& site) const override;
  // Wired calls live in the list as plain callbacks; the defaults list none.
  nlohmann::json Write(const void*) const override { return nlohmann::json::array(); }

 private:
  const ComponentRegistry& registry_;
};

}  // namespace shelter
