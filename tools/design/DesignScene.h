#pragma once
// A scene file opened for the designers' tool: its text as an ordered JSON document (the one
// the tool edits and writes back) and the same file built into an engine scene with the
// lifecycle held, so nothing of the game runs. Every built object knows the file node it
// came from, so a field changed on a component can be written back where a designer would
// have written it: into the component's own entry when the object is written out in the
// scene file, or into the `set` of the scene-file instance whose copy holds it.
#include "design/CanonicalJson.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFile.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace shelter::design {

class DesignScene {
 public:
  // Throws SceneLoadError. With `referenceProblems`, references that cannot be resolved
  // are listed there and the build goes on.
  static std::unique_ptr<DesignScene> Load(const ComponentRegistry& registry, const std::string& path,
                                           std::vector<std::string>* referenceProblems = nullptr);
  // The same from text (the tool re-reads what it is about to write); template files are
  // read from `folder`.
  static std::unique_ptr<DesignScene> Parse(const ComponentRegistry& registry, const std::string& text,
                                            const std::string& name, const std::string& folder,
                                            std::vector<std::string>* referenceProblems = nullptr);
  ~DesignScene();

  Scene& scene() { return *scene_; }
  const SceneFile& file() const { return *file_; }
  const ComponentRegistry& registry() const { return registry_; }
  const std::string& name() const { return name_; }
  const std::string& folder() const { return folder_; }
  const std::string& originalText() const { return text_; }
  Json& document() { return document_; }
  std::string CanonicalText() const { return CanonicalJson::Write(document_); }
  const std::vector<GameObject*>& roots() const { return roots_; }

  // Every object of the scene, in hierarchy order.
  std::vector<GameObject*> Objects() const;
  // The scene-file node that makes the object (a plain object or a template instance), or
  // null for an object that comes from inside a template.
  Json* SceneNodeOf(const GameObject& object) const;

  // Each component's fields as the file writes them, to find what an operation changed.
  using Snapshot = std::vector<std::pair<const Component*, nlohmann::json>>;
  Snapshot TakeSnapshot() const;
  // Writes every field that differs from `before` into the document; false with the
  // reasons when a change has no place in the scene file.
  bool WriteChanges(const Snapshot& before, std::vector<std::string>& problems);
  // Writes one field of a component; false with the reason in `problem`.
  bool SetField(const Component& component, const std::string& field, Json value, std::string& problem);
  // "shelter.json: object "A/B", component "Junk", field "guid"" for messages.
  std::string Where(const Component& component, std::string_view field) const;
  std::string Where(const GameObject& object) const;
  // One line per field written ("<where>: <new value>"), in the order they were written.
  const std::vector<std::string>& changes() const { return changes_; }

 private:
  struct Origin {
    Json* node = nullptr;           // the plain node that declares the object's components
    bool inScene = false;           // that node is in the scene file
    Json* instance = nullptr;       // the innermost scene-file instance whose copy holds it
    GameObject* instanceRoot = nullptr;
  };

  DesignScene(const ComponentRegistry& registry, std::string name, std::string folder, std::string text);
  void Open(std::vector<std::string>* referenceProblems);
  void ReadTemplates(const std::string& documentName, const std::string& folder, int depth);
  void Walk(Json& node, bool inScene, GameObject& object, Json* instance, GameObject* instanceRoot);
  std::size_t ChildCount(const Json& node) const;
  Json* Template(const std::string& name) const;

  const ComponentRegistry& registry_;
  std::string name_;
  std::string folder_;
  std::string text_;
  Json document_;
  // Template files, read once more as ordered documents so walks can follow instances.
  std::vector<std::unique_ptr<Json>> templateDocuments_;
  std::vector<std::string> templateFileNames_;
  std::map<std::string, Json*, std::less<>> templates_;
  Application app_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneFile> file_;
  std::vector<GameObject*> roots_;
  std::unordered_map<const GameObject*, Origin> origins_;
  std::unordered_map<const GameObject*, Json*> sceneNodes_;
  std::vector<std::string> changes_;
};

}  // namespace shelter::design
