/*
 * Holds a scene in two linked forms: engine objects built by the game's own reader, and the JSON
 * documents they came from. Open parses the scene, ReadTemplates loads the included template
 * files, and Walk goes through nodes and built objects side by side to record where each object is
 * written. Operations then change the objects between TakeSnapshot and WriteChanges, and SetField
 * puts each changed value at its place in the scene or a template file. The maps point into the
 * JSON trees, so those trees must not be reassigned or rearranged while lookups are still needed.
 * Saving is the caller's work.
 */
#include "design/DesignScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoadError.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace shelter::design {
namespace {

// The scene is depth 0. Includes are followed from documents at depths 0 to 7; the includes of a
// file at depth 8 are not read.
constexpr int kMaxIncludeDepth = 8;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneLoadError(fmt::format("{}: cannot read the file", path));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "scenes/a.json" gives "scenes"; a bare "a.json" has no parent, so the current folder stands in.
std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// The object's path below `root`, "" for the root itself.
std::string PathBelow(const GameObject& root, const GameObject& object) {
  // Built from the object upwards: for an object b under a under the root, first "b", then "a/b".
  // If `root` is not an ancestor the climb ends at the top of the hierarchy.
  std::string path;
  for (const GameObject* o = &object; o && o != &root; o = o->parent())
    path = path.empty() ? o->name() : o->name() + "/" + path;
  return path;
}

}  // namespace

// Stores the inputs and nothing more; Parse calls Open before handing the scene out.
DesignScene::DesignScene(const ComponentRegistry& registry, std::string name, std::string folder, std::string text)
    : registry_(registry), name_(std::move(name)), folder_(std::move(folder)), text_(std::move(text)) {}

// Also runs when Open throws. The scene may then not exist yet, or exist with no roots recorded.
DesignScene::~DesignScene() {
  // Nothing ever woke: the objects go without running any of the game's code.
  if (scene_) {
    for (GameObject* root : roots_) scene_->DestroyImmediate(*root);
  }
}

std::unique_ptr<DesignScene> DesignScene::Load(const ComponentRegistry& registry, const std::string& path,
                                               std::vector<std::string>* referenceProblems) {
  // The path doubles as the scene's name, so messages begin with it.
  return Parse(registry, ReadText(path), path, FolderOf(path), referenceProblems);
}

std::unique_ptr<DesignScene> DesignScene::Parse(const ComponentRegistry& registry, const std::string& text,
                                                const std::string& name, const std::string& folder,
                                                std::vector<std::string>* referenceProblems) {
  std::unique_ptr<DesignScene> scene(new DesignScene(registry, name, folder, text));
  scene->Open(referenceProblems);
  return scene;
}

void DesignScene::Open(std::vector<std::string>* referenceProblems) {
  // The engine's reader checks the files and says what is wrong with them first.
  file_ = SceneFile::Parse(registry_, text_, name_, folder_);
  // A second, editable parse of the same text. It comes after the engine's reader, so the code
  // below can take the file's structure as checked.
  document_ = Json::parse(text_);
  // The scene's own templates go in first, and emplace keeps the first entry for a name, so they
  // win over templates of that name in included files.
  if (const auto it = document_.find("templates"); it != document_.end())
    for (auto& [templateName, node] : it->items()) templates_.emplace(templateName, &node);
  ReadTemplates(name_, folder_, 0);

  scene_ = std::make_unique<Scene>(app_);
  // Has to precede Build, so that creating the objects does not wake any game code.
  scene_->SuspendLifecycle();
  const SceneFile::BuildResult built =
      referenceProblems ? file_->Build(*scene_, *referenceProblems) : file_->Build(*scene_);
  roots_ = built.roots;
  Json& objects = document_["objects"];
  // Objects and nodes are paired by position: the first root was built from the first entry of
  // "objects", and so on.
  for (std::size_t i = 0; i < roots_.size() && i < objects.size(); ++i)
    Walk(objects[i], *roots_[i], WalkAt{true, nullptr, nullptr, {}, nullptr, nullptr, {}});
  changedFiles_.assign(templateDocuments_.size(), false);
}

// For an included file the document is taken from the back of templateDocuments_, so the call must
// come right after the file is added, before another one is.
void DesignScene::ReadTemplates(const std::string& documentName, const std::string& folder, int depth) {
  const Json* root = documentName == name_ ? &document_ : templateDocuments_.back().get();
  const auto includes = root->find("templateFiles");
  if (includes == root->end() || depth >= kMaxIncludeDepth) return;
  std::vector<std::string> paths;
  // Include paths are relative to the including file. From folder "scenes", "../templates/a.json"
  // becomes "templates/a.json"; normalising lets the same file be recognised when it is reached by
  // another route.
  for (const auto& include : *includes)
    paths.push_back((std::filesystem::path(folder) / include.get<std::string>()).lexically_normal().string());
  for (const std::string& path : paths) {
    // A file already listed is not read again, which also stops template files that include each
    // other.
    if (std::find(templateFileNames_.begin(), templateFileNames_.end(), path) != templateFileNames_.end()) continue;
    templateFileNames_.push_back(path);
    // Held by pointer so that the node addresses kept in templates_ survive the vector growing.
    templateDocuments_.push_back(std::make_unique<Json>(Json::parse(ReadText(path))));
    Json& doc = *templateDocuments_.back();
    if (const auto it = doc.find("templates"); it != doc.end())
      for (auto& [templateName, node] : it->items()) {
        templates_.emplace(templateName, &node);
        templateFile_.emplace(templateName, templateDocuments_.size() - 1);
      }
    ReadTemplates(path, FolderOf(path), depth + 1);
  }
}

Json* DesignScene::Template(const std::string& name) const {
  const auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

// An instance's object has the template's children followed by its own: a template with 3 and an
// instance adding 2 make 5. A template that is itself an instance adds up the same way.
std::size_t DesignScene::ChildCount(const Json& node) const {
  std::size_t own = 0;
  if (const auto it = node.find("children"); it != node.end()) own = it->size();
  if (const auto it = node.find("template"); it != node.end())
    if (const Json* inner = Template(it->get<std::string>())) return ChildCount(*inner) + own;
  return own;
}

// Follows a node and the object built from it together. `at` carries the surroundings: whether the
// node is written in the scene file, the scene's instance it was built through, the template that
// encloses it and the nearest instance around it.
void DesignScene::Walk(Json& node, GameObject& object, const WalkAt& at) {
  if (at.inScene) sceneNodes_[&object] = &node;
  std::size_t base = 0;
  if (const auto it = node.find("template"); it != node.end()) {
    const std::string name = it->get<std::string>();
    Json* inner = Template(name);
    if (!inner) return;  // the engine's reader refused such a file already
    // Counts builds, not mentions: a Door placed once inside a House that the scene places twice
    // counts 2. SetInTemplate depends on this.
    ++copies_[name];
    WalkAt within = at;
    // Set just for instances written in the scene, so deeper nesting keeps pointing at the scene's
    // own instance, the one whose "set" can be edited.
    if (at.inScene) {
      within.instance = &node;
      within.instanceRoot = &object;
    }
    within.inScene = false;
    within.inner = &node;
    within.innerRoot = &object;
    within.innerEnclosing = at.enclosing;
    within.enclosing = name;
    // The template's own tree first; the instance's children come after its children, in
    // the file the instance is written in.
    Walk(*inner, object, within);
    base = ChildCount(*inner);
    // The instance's own children are written in the same file as the instance, so they take back
    // its inScene and enclosing values.
    WalkAt children = within;
    children.inScene = at.inScene;
    children.enclosing = at.enclosing;
    const auto list = node.find("children");
    if (list == node.end()) return;
    // The template's children come first in the object: with 3 of them, the instance's first own
    // child is child 3.
    for (std::size_t i = 0; i < list->size() && base + i < object.childCount(); ++i)
      Walk((*list)[i], object.child(base + i), children);
    return;
  }
  // An instance node returns above, so its object is recorded here by the template's top node.
  // That node holds the components, while sceneNodes_ has the instance node for the same object.
  origins_[&object] =
      Origin{&node, at.inScene, at.instance, at.instanceRoot, at.enclosing, at.inner, at.innerRoot, at.innerEnclosing};
  const auto children = node.find("children");
  if (children == node.end()) return;
  for (std::size_t i = 0; i < children->size() && base + i < object.childCount(); ++i)
    Walk((*children)[i], object.child(base + i), at);
}

// Parents come before children and siblings in order. Roots and children are pushed backwards
// because the stack hands out the last one first.
std::vector<GameObject*> DesignScene::Objects() const {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    out.push_back(o);
    for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(&o->child(i));
  }
  return out;
}

Json* DesignScene::SceneNodeOf(const GameObject& object) const {
  const auto it = sceneNodes_.find(&object);
  return it == sceneNodes_.end() ? nullptr : it->second;
}

DesignScene::Snapshot DesignScene::TakeSnapshot() const {
  Snapshot out;
  for (const GameObject* o : Objects()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component& c = o->component(i);
      // Components of unregistered types are left out, so WriteChanges can use their type without
      // a null check.
      if (const ComponentTypeInfo* type = registry_.TypeOf(c)) out.emplace_back(&c, type->fields.Write(type->self(c)));
    }
  }
  return out;
}

bool DesignScene::WriteChanges(const Snapshot& before, std::vector<std::string>& problems) {
  bool ok = true;
  for (const auto& [component, old] : before) {
    const ComponentTypeInfo* type = registry_.TypeOf(*component);
    const nlohmann::json now = type->fields.Write(type->self(const_cast<Component&>(*component)));
    for (const FieldInfo& field : type->fields.all()) {
      const auto was = old.find(field.name);
      const auto is = now.find(field.name);
      // Untouched fields are not written, which keeps the file's own text for them and leaves
      // defaults unspelled.
      if (was == old.end() || is == now.end() || *was == *is) continue;
      std::string problem;
      if (!SetField(*component, field.name, Json(*is), problem)) {
        problems.push_back(problem);
        ok = false;
      }
    }
  }
  return ok;
}

// Picks where a value goes: the component's own entry for an object written in the scene,
// otherwise the template file if that is allowed and affects no other copy, otherwise the "set" of
// the scene's instance. On failure `problem` says why.
bool DesignScene::SetField(const Component& component, const std::string& field, Json value, std::string& problem) {
  const GameObject& object = component.gameObject();
  const ComponentTypeInfo* type = registry_.TypeOf(component);
  const auto it = origins_.find(&object);
  if (!type || it == origins_.end()) {
    problem = Where(component, field) + ": the object is not written in the scene file";
    return false;
  }
  CanonicalJson::TidyFloats(value);
  std::string shown = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (shown.size() > 160) shown = shown.substr(0, 157) + "...";
  changes_.push_back(Where(component, field) + ": " + shown);
  const Origin& origin = it->second;
  if (origin.inScene) {
    // Entries under "components" stand in the order of the object's components, so the position in
    // one is the index in the other.
    std::size_t index = 0;
    while (index < object.componentCount() && &object.component(index) != &component) ++index;
    (*origin.node)["components"][index][field] = std::move(value);
    return true;
  }
  if (!origin.instance) {
    problem = Where(component, field) + ": the object comes from a template that the scene file does not place";
    return false;
  }
  const std::string key = SetKey(component, *origin.instanceRoot, field, problem);
  if (key.empty()) return false;
  // What the scene's instance sets already wins over its templates, so it is changed there.
  const auto set = origin.instance->find("set");
  const bool setInScene = set != origin.instance->end() && set->contains(key) && (*set)[key].contains(field);
  // A refusal leaves `value` unmoved, so it can still go into the instance's "set" below.
  if (templateWrites_ && !setInScene && SetInTemplate(component, origin, field, value)) return true;
  (*origin.instance)["set"][key][field] = std::move(value);
  return true;
}

// Builds the key by which an instance's "set" names a component: "lid/hinge/Junk" for one on a
// child, plain "Junk" on the copy's root. An empty result means failure, with the reason in
// `problem`.
std::string DesignScene::SetKey(const Component& component, const GameObject& root, std::string_view field,
                                std::string& problem) const {
  const GameObject& object = component.gameObject();
  const ComponentTypeInfo* type = registry_.TypeOf(component);
  // An instance's `set` names the first component of a type on an object of the copy.
  if (object.ComponentOfType(type->type) != &component) {
    problem = Where(component, field) + ": not the first " + type->name +
              " of its object, so the scene file cannot set it; set it in the template";
    return {};
  }
  const std::string below = PathBelow(root, object);
  // Siblings may share a name, and then the path leads to just one of them; looking it up shows
  // whether it is this object.
  if (!below.empty() && root.Find(below) != &object) {
    problem = Where(component, field) + ": another object of the template has the path \"" + below +
              "\"; rename one so the scene file can name it";
    return {};
  }
  return below.empty() ? type->name : below + "/" + type->name;
}

bool DesignScene::SetInTemplate(const Component& component, const Origin& origin, const std::string& field,
                                Json& value) {
  // A template built more than once is refused because the edit would change its other copies too.
  // One declared in the scene file itself has no template file and is refused as well.
  const auto once = [this](const std::string& name) {
    const auto it = copies_.find(name);
    return it != copies_.end() && it->second == 1 && templateFile_.count(name);
  };
  const GameObject& object = component.gameObject();
  // Declared in a template that is built once: its own entry.
  if (once(origin.enclosing)) {
    std::size_t index = 0;
    while (index < object.componentCount() && &object.component(index) != &component) ++index;
    Json& components = (*origin.node)["components"];
    if (index >= components.size()) return false;
    components[index][field] = std::move(value);
    MarkChanged(origin.enclosing);
    return true;
  }
  // A copy placed by an instance inside a template that is built once: that instance's set.
  if (origin.inner && !origin.innerEnclosing.empty() && once(origin.innerEnclosing)) {
    // The reason is dropped on purpose: the caller falls back to the scene's instance, which makes
    // its own key and reports its own problem.
    std::string problem;
    const std::string key = SetKey(component, *origin.innerRoot, field, problem);
    if (key.empty()) return false;
    (*origin.inner)["set"][key][field] = std::move(value);
    MarkChanged(origin.innerEnclosing);
    return true;
  }
  return false;
}

// Empty for a template that no included file declares, such as one written in the scene itself.
std::string DesignScene::FileOfTemplate(const std::string& name) const {
  const auto it = templateFile_.find(name);
  return it == templateFile_.end() ? std::string() : templateFileNames_[it->second];
}

// For the root of an instance this is the template's node, whereas SceneNodeOf gives the
// instance's.
Json* DesignScene::DeclaringNode(const GameObject& object) const {
  const auto it = origins_.find(&object);
  return it == origins_.end() ? nullptr : it->second.node;
}

void DesignScene::MarkChanged(const std::string& templateName) {
  if (const auto it = templateFile_.find(templateName); it != templateFile_.end()) changedFiles_[it->second] = true;
}

// In the order the files were first reached. The documents still belong to this scene, so the
// pointers last no longer than it does.
std::vector<std::pair<std::string, const Json*>> DesignScene::ChangedTemplateFiles() const {
  std::vector<std::pair<std::string, const Json*>> out;
  for (std::size_t i = 0; i < changedFiles_.size(); ++i)
    if (changedFiles_[i]) out.emplace_back(templateFileNames_[i], templateDocuments_[i].get());
  return out;
}

std::string DesignScene::Where(const GameObject& object) const {
  return fmt::format("{}: object \"{}\"", name_, object.path());
}

std::string DesignScene::Where(const Component& component, std::string_view field) const {
  const ComponentTypeInfo* type = registry_.TypeOf(component);
  // An unregistered component is named by its own TypeName, so a message can still be made for it.
  const std::string typeName = type ? type->name : std::string(component.TypeName());
  if (field.empty()) return fmt::format("{}, component \"{}\"", Where(component.gameObject()), typeName);
  return fmt::format("{}, component \"{}\", field \"{}\"", Where(component.gameObject()), typeName, field);
}

}  // namespace shelter::design
