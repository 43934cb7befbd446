#pragma once
// Builds objects from scene-file JSON: the one place that walks object nodes, template
// instances and component fields. Used by SceneFile (a whole scene) and JsonPrefab (one
// copy). References are resolved after the whole tree exists, so they may point forward.
#include "engine/scene/FieldCodec.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shelter {

class Component;
class ComponentRegistry;
class JsonPrefab;
class SceneFile;
struct ComponentTypeInfo;
struct FieldInfo;

// A template's component as the first copy of it found it: its type and which of the
// type's fields each key sets, so later copies read the values without looking a name up.
// Only a component that was read without an error is kept.
struct ComponentPlan {
  struct Field {
    std::string_view key;   // the file's key, for messages
    std::uint32_t index;    // in the type's fields
    const nlohmann::json* value;
  };
  const ComponentTypeInfo* type = nullptr;
  const nlohmann::json* enabled = nullptr;
  bool saveGuids = false;  // the type has fields registered as save guids
  std::vector<Field> fields;
};

// The keys of an object or instance node, found in one pass.
struct NodeKeys {
  const nlohmann::json* name = nullptr;
  const nlohmann::json* active = nullptr;
  const nlohmann::json* isStatic = nullptr;
  const nlohmann::json* position = nullptr;
  const nlohmann::json* rotation = nullptr;
  const nlohmann::json* scale = nullptr;
  const nlohmann::json* components = nullptr;
  const nlohmann::json* children = nullptr;
  const nlohmann::json* templateName = nullptr;
  const nlohmann::json* set = nullptr;
  const std::string* notOfObject = nullptr;    // the first key an object does not have
  const std::string* notOfInstance = nullptr;  // the first key an instance does not have
};

// A template's object node as its first copy found it: its keys, its transform and its
// components' plans. Kept only once the object's own part was read without an error.
struct NodePlan {
  NodeKeys keys;
  std::optional<bool> active;
  std::optional<bool> isStatic;
  std::optional<glm::vec3> position;
  std::optional<glm::vec3> rotation;
  std::optional<glm::vec3> scale;
  std::vector<const ComponentPlan*> components;
};

// Plans by the address of a template node's JSON, which its file keeps unchanged.
struct TemplatePlans {
  std::unordered_map<const nlohmann::json*, ComponentPlan> components;
  std::unordered_map<const nlohmann::json*, NodePlan> nodes;
};

class SceneBuilder final : public ReadSession {
 public:
  // Strict builders throw SceneLoadError; lenient ones (run-time copies) log and go on.
  SceneBuilder(const SceneFile& file, Scene& scene, bool strict);

  Scene& scene() const override { return scene_; }
  void Defer(const ReadSite& site, std::function<void(const ReadSite&)> resolve) override;
  void Defer(const ReadSite& site, DeferredLookup lookup, const void* context, void* field,
             const nlohmann::json& value) override;
  const Prefab* FindTemplate(std::string_view name) const override;
  std::string PathAsOf(const GameObject& object, std::size_t renames) const override;

  // Entry `index` of a file's object list ("objects[index]"), at the top level or under `parent`.
  GameObject& BuildObject(const nlohmann::json& node, std::string_view file, GameObject* parent, std::size_t index);
  // A copy of a template's tree under `parent`.
  GameObject& BuildTemplate(const JsonPrefab& prefab, GameObject* parent);
  void ResolveReferences();
  // From now on a reference that cannot be resolved is added to `problems` (its message)
  // and the build goes on with the field left empty, so a check can list every one.
  void CollectReferenceProblems(std::vector<std::string>* problems) { problems_ = problems; }
  // Destroys every top-level object this builder made (after a failed strict build).
  void Rollback();

  const std::vector<GameObject*>& built() const { return built_; }
  // Every component made whose type has save guid fields, in hierarchy order (each
  // object's components before its children).
  struct GuidHolder {
    Component* component;
    const ComponentTypeInfo* type;
  };
  const std::vector<GuidHolder>& guidHolders() const { return guidHolders_; }

 private:
  // How a node is named in messages before its object exists: a text (a template's name)
  // or an entry of a list ("children[3]"), written out only for a message.
  struct Label {
    std::string_view text;
    const char* list = nullptr;
    std::size_t index = 0;
  };
  // Where and how a lookup was deferred, shared by every copy of a template that defers
  // the same value: the lookup (or closures_[closure]), the file's value, and the file,
  // component and field (its text in fieldTexts_) a message names.
  struct DeferSite {
    DeferredLookup lookup;
    const void* context;
    std::uint32_t closure;
    const nlohmann::json* value;
    std::string_view file;
    std::string_view component;
    std::uint32_t fieldAt;
    std::uint32_t fieldSize;
  };
  // A lookup waiting for every object to exist. Plain and small: a large scene defers
  // millions. Its scope and the count of renames its names date from are kept per run of
  // entries (PendingRun), which a whole template copy usually shares.
  struct Pending {
    void* field;
    GameObject* holder;
    const Component* owner;
    std::uint32_t site;  // in sites_
    std::uint32_t fieldIndex : 31;
    std::uint32_t cancelled : 1;
  };
  static_assert(sizeof(Pending) <= 32, "a large scene defers millions of lookups");
  // From entry `from` of the pending list on, until the next run: the scope of the entries'
  // paths and the objects' names as of this many renames.
  struct PendingRun {
    std::size_t from;
    GameObject* scope;
    std::uint32_t renames;
  };
  // Appends without moving what it holds, so a long list is written once.
  class PendingList {
   public:
    std::size_t size() const { return size_; }
    Pending& operator[](std::size_t i) { return chunks_[i >> kShift][i & kMask]; }
    void push_back(const Pending& p) {
      if ((size_ >> kShift) == chunks_.size()) chunks_.push_back(std::make_unique_for_overwrite<Pending[]>(kMask + 1));
      (*this)[size_++] = p;
    }
    void clear() {
      chunks_.clear();
      size_ = 0;
    }

   private:
    static constexpr std::size_t kShift = 14;
    static constexpr std::size_t kMask = (std::size_t{1} << kShift) - 1;
    std::vector<std::unique_ptr<Pending[]>> chunks_;
    std::size_t size_ = 0;
  };
  // A copy's root keeps its template's name while its tree is built, then takes the
  // instance's: lookups deferred before that name the object as it was.
  struct Rename {
    const GameObject* object;
    std::string before;
  };

  GameObject& Node(const nlohmann::json& node, std::string_view file, GameObject* parent, GameObject* scope,
                   bool scopeIsSelf, const Label& label, int depth, int templateDepth,
                   std::string_view fallbackName = "GameObject");
  GameObject& Instance(const NodeKeys& keys, std::string_view file, GameObject* parent, GameObject* scope,
                       bool scopeIsSelf, const Label& label, int depth, int templateDepth);
  GameObject& Create(const NodeKeys& keys, std::string_view file, GameObject* parent, const Label& label, int depth,
                     std::string_view fallbackName);
  // `plan`: the node belongs to a template, so what is learnt about it is kept there.
  void ReadTransform(const NodeKeys& keys, std::string_view file, GameObject& object, NodePlan* plan = nullptr);
  static void ApplyTransform(const NodePlan& plan, GameObject& object);
  // `inTemplate`: the node belongs to a template, so what is learnt about it is kept.
  const ComponentPlan* ReadComponent(const nlohmann::json& node, std::string_view file, GameObject& object,
                                     GameObject* scope, std::size_t index, bool inTemplate);
  void ReadPlanned(const ComponentPlan& plan, std::string_view file, GameObject& object, GameObject* scope);
  void ReadFields(const ComponentTypeInfo& type, const nlohmann::json& fields, Component& component, ReadSite& site,
                  std::size_t cancelFrom, ComponentPlan* plan = nullptr);
  void ReadField(const FieldInfo& field, std::uint32_t index, std::string_view key, const nlohmann::json& value,
                 Component& component, void* self, ReadSite& site, std::size_t cancelFrom);
  void ReadOverrides(const nlohmann::json& set, std::string_view file, GameObject& root, GameObject* scope,
                     std::size_t cancelFrom);
  void Children(const NodeKeys& keys, std::string_view file, GameObject& object, GameObject* scope, int depth,
                int templateDepth);
  void Settle(const ReadSite& site, DeferredLookup lookup, const void* context, void* field,
              const nlohmann::json* value, std::uint32_t closure);
  std::uint32_t NewSite(const ReadSite& site, DeferredLookup lookup, const void* context,
                        const nlohmann::json* value, std::uint32_t closure);
  void ClearPending();
  static std::string ChildPath(const GameObject* parent, const Label& label);
  [[noreturn]] void Fail(std::string_view file, std::string_view where, std::string_view problem) const;

  const SceneFile& file_;
  const ComponentRegistry& registry_;
  Scene& scene_;
  bool strict_;
  ReadSite site_;  // reused for every component, transform and override read
  PendingList pending_;
  std::vector<PendingRun> runs_;
  std::vector<DeferSite> sites_;
  // The site made for a value, by the value's address: found again for every later copy.
  std::unordered_map<const nlohmann::json*, std::uint32_t> siteOfValue_;
  std::size_t nextSite_ = 0;
  std::vector<std::function<void(const ReadSite&)>> closures_;
  std::string fieldTexts_;
  std::vector<Rename> renames_;
  // Which renames concern an object, indexed when a message first needs them.
  mutable std::unordered_map<const GameObject*, std::vector<std::uint32_t>> renamedAt_;
  mutable std::size_t renamesIndexed_ = 0;
  std::vector<GameObject*> built_;
  std::vector<GuidHolder> guidHolders_;
  std::vector<std::string>* problems_ = nullptr;
};

}  // namespace shelter
