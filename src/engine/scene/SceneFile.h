#pragma once
// A scene file and the template files it names, parsed and checked against the component
// registry. Building it creates the objects in a scene; its templates stay available to
// Scene::Instantiate for as long as the SceneFile lives (keep it beside the scene).
// The format is described in docs/scene-format.md.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonPrefab.h"
#include "engine/scene/SceneLoadError.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shelter {

struct TemplatePlans;

class SceneFile {
 public:
  struct Document {
    std::string name;  // as messages name it
    std::string folder;
    nlohmann::json root;
  };
  struct BuildResult {
    std::vector<GameObject*> roots;
    std::vector<std::string> warnings;
  };

  // Reads `path` and the template files it names. Throws SceneLoadError.
  static std::unique_ptr<SceneFile> Load(const ComponentRegistry& registry, const std::string& path);
  // From text in memory, called `name` in messages. Template files are looked up in
  // `folder`; with no folder the text may name none.
  static std::unique_ptr<SceneFile> Parse(const ComponentRegistry& registry, std::string_view text, std::string name,
                                          std::string folder = {});

  // Creates the file's objects at the top level of `scene` with the lifecycle suspended,
  // resolves every reference, checks that every template copies cleanly and warns about
  // repeated save guids (also into the log). On SceneLoadError nothing is left behind.
  BuildResult Build(Scene& scene) const;
  // The same for checks: references that cannot be resolved (also inside templates) are
  // listed in `referenceProblems` instead of stopping the build, and leave their field
  // empty. Every other error still throws.
  BuildResult Build(Scene& scene, std::vector<std::string>& referenceProblems) const;

  const JsonPrefab* FindTemplate(std::string_view name) const;
  std::vector<std::string> TemplateNames() const;
  const std::string& name() const { return documents_.front()->name; }
  const ComponentRegistry& registry() const { return registry_; }
  const nlohmann::json& objects() const { return *objects_; }
  // Frees the scene's own list of objects once nothing will build the file again (its
  // templates stay): the list of a shelter of many junk is a kilobyte or more a junk,
  // and the run would otherwise keep it to the end. Building afterwards is a logic error.
  void ReleaseObjects();
  // What the builder learnt about this file's templates the first time it copied them.
  TemplatePlans& plans() const { return *plans_; }

  ~SceneFile();

 private:
  explicit SceneFile(const ComponentRegistry& registry);
  void AddDocument(std::string_view text, std::string name, std::string folder, bool isScene, int depth);
  void AddTemplates(const Document& doc, const nlohmann::json& templates);
  BuildResult BuildWith(Scene& scene, std::vector<std::string>* referenceProblems) const;

  const ComponentRegistry& registry_;
  std::vector<std::unique_ptr<Document>> documents_;
  std::map<std::string, std::unique_ptr<JsonPrefab>, std::less<>> templates_;
  // The same by hash, for the builder's many lookups; the names are the map's keys.
  std::unordered_map<std::string_view, const JsonPrefab*> templatesByName_;
  const nlohmann::json* objects_ = nullptr;
  bool released_ = false;
  std::unique_ptr<TemplatePlans> plans_;
};

}  // namespace shelter
