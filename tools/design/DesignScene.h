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

  // With it on, a field of an object that comes from a template the scene places once is
  // written into that template's file (the per-area templates keep their own save guids);
  // a template placed more than once gets the field in each placing instance's `set`, so
  // its copies stay distinct.
  void SetTemplateWrites(bool on) { templateWrites_ = on; }
  // A template's node (in whichever file holds it), or null; the file it is written in
  // (empty for a template of the scene file itself).
  Json* FindTemplate(const std::string& name) const { return Template(name); }
  std::string FileOfTemplate(const std::string& name) const;
  // The node that declares the object's components, in whichever file, or null.
  Json* DeclaringNode(const GameObject& object) const;
  // A template's file is to be written back (an operation changed its node).
  void MarkTemplateChanged(const std::string& name) { MarkChanged(name); }
  // The template files changed so far: their names and documents.
  std::vector<std::pair<std::string, const Json*>> ChangedTemplateFiles() const;

 private:
  struct Origin {
    Json* node = nullptr;           // the plain node that declares the object's components
    bool inScene = false;           // that node is in the scene file
    Json* instance = nullptr;       // the innermost scene-file instance whose copy holds it
    GameObject* instanceRoot = nullptr;
    std::string enclosing;          // the template whose tree holds `node`
    Json* inner = nullptr;          // the innermost instance anywhere whose copy holds it
    GameObject* innerRoot = nullptr;
    std::string innerEnclosing;     // the template whose tree holds `inner`; empty: the scene
  };
  struct WalkAt {
    bool inScene;
    Json* instance;
    GameObject* instanceRoot;
    std::string enclosing;
    Json* inner;
    GameObject* innerRoot;
    std::string innerEnclosing;
  };

  DesignScene(const ComponentRegistry& registry, std::string name, std::string folder, std::string text);
  void Open(std::vector<std::string>* referenceProblems);
  void ReadTemplates(const std::string& documentName, const std::string& folder, int depth);
  void Walk(Json& node, GameObject& object, const WalkAt& at);
  // The key of `set` that names the component on `object` in the instance made at `root`,
  // or empty with the reason in `problem`.
  std::string SetKey(const Component& component, const GameObject& root, std::string_view field,
                     std::string& problem) const;
  bool SetInTemplate(const Component& component, const Origin& origin, const std::string& field, Json& value);
  void MarkChanged(const std::string& templateName);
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
  bool templateWrites_ = false;
  // Copies of each template the scene builds, and the file each template is written in
  // (an index into templateDocuments_; templates of the scene file itself are not listed).
  std::map<std::string, int, std::less<>> copies_;
  std::map<std::string, std::size_t, std::less<>> templateFile_;
  std::vector<bool> changedFiles_;
};

}  // namespace shelter::design
