#pragma once
// Builds objects from scene-file JSON: the one place that walks object nodes, template
// instances and component fields. Used by SceneFile (a whole scene) and JsonPrefab (one
// copy). References are resolved after the whole tree exists, so they may point forward.
#include "engine/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class Component;
class ComponentRegistry;
class JsonPrefab;
class SceneFile;
struct ComponentTypeInfo;

class SceneBuilder final : public ReadSession {
 public:
  // Strict builders throw SceneLoadError; lenient ones (run-time copies) log and go on.
  SceneBuilder(const SceneFile& file, Scene& scene, bool strict);

  Scene& scene() const override { return scene_; }
  void Defer(const ReadSite& site, std::function<void(const ReadSite&)> resolve) override;
  const Prefab* FindTemplate(std::string_view name) const override;

  // One entry of a file's object list, at the top level or under `parent`.
  GameObject& BuildObject(const nlohmann::json& node, std::string_view file, GameObject* parent, std::string_view label);
  // A copy of a template's tree under `parent`.
  GameObject& BuildTemplate(const JsonPrefab& prefab, GameObject* parent);
  void ResolveReferences();
  // From now on a reference that cannot be resolved is added to `problems` (its message)
  // and the build goes on with the field left empty, so a check can list every one.
  void CollectReferenceProblems(std::vector<std::string>* problems) { problems_ = problems; }
  // Destroys every top-level object this builder made (after a failed strict build).
  void Rollback();

  const std::vector<GameObject*>& built() const { return built_; }

 private:
  struct Pending {
    ReadSite site;
    std::function<void(const ReadSite&)> resolve;
    const Component* owner;
    std::size_t field;
    bool cancelled;
  };

  GameObject& Node(const nlohmann::json& node, std::string_view file, GameObject* parent, GameObject* scope,
                   bool scopeIsSelf, std::string_view label, int depth, int templateDepth,
                   std::string_view fallbackName = "GameObject");
  GameObject& Instance(const nlohmann::json& node, std::string_view file, GameObject* parent, GameObject* scope,
                       bool scopeIsSelf, std::string_view label, int depth, int templateDepth);
  GameObject& Create(const nlohmann::json& node, std::string_view file, GameObject* parent, std::string_view label,
                     int depth, std::string_view fallbackName);
  void ReadTransform(const nlohmann::json& node, std::string_view file, GameObject& object);
  void ReadComponent(const nlohmann::json& node, std::string_view file, GameObject& object, GameObject* scope,
                     std::size_t index);
  void ReadFields(const ComponentTypeInfo& type, const nlohmann::json& fields, Component& component, ReadSite& site,
                  std::size_t cancelFrom);
  void ReadOverrides(const nlohmann::json& set, std::string_view file, GameObject& root, GameObject* scope,
                     std::size_t cancelFrom);
  void Children(const nlohmann::json& node, std::string_view file, GameObject& object, GameObject* scope, int depth,
                int templateDepth);
  [[noreturn]] void Fail(std::string_view file, std::string_view where, std::string_view problem) const;

  const SceneFile& file_;
  const ComponentRegistry& registry_;
  Scene& scene_;
  bool strict_;
  std::vector<Pending> pending_;
  std::vector<GameObject*> built_;
  std::vector<std::string>* problems_ = nullptr;
};

}  // namespace shelter
