#include "engine/scene/SceneFile.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileStore.h"
#include "engine/scene/SceneBuilder.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace shelter {
namespace {

constexpr int kMaxIncludeDepth = 8;
// Scene and template files nest a dozen levels; a deeper input is refused while it is
// parsed, before a tree that deep exists (building it and tearing it down recurse).
constexpr int kMaxJsonDepth = 256;

struct NestedTooDeep {};

// Where the nesting first goes deeper than kMaxJsonDepth, for the error's position.
std::size_t DeepestOpening(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return 0;
}

nlohmann::json ParseWithinDepth(std::string_view text) {
  // Parsing with a callback costs nlohmann a walk over the whole enclosing list at every
  // closing brace: quadratic in a scene's long list of objects. A text that the scan finds
  // shallow enough is parsed without one; only a deep one takes the checking parse, which
  // reports whichever comes first, a syntax error or the depth.
  if (DeepestOpening(text) == 0) return nlohmann::json::parse(text);
  return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                       event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) throw NestedTooDeep{};
    return true;
  });
}

std::string ReadWholeFile(const std::string& path, const std::string& what) {
  try {
    return FileStore::ReadText(path);
  } catch (const FileError&) {
    throw SceneLoadError(fmt::format("{}: cannot read the {}", path, what));
  }
}

// nlohmann's message without its own prefix and position, which we give as file:line:col.
std::string ParseProblem(const nlohmann::json::exception& e) {
  std::string what = e.what();
  const auto at = what.find("parse error");
  if (at == std::string::npos) {
    const auto bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
  }
  const auto colon = what.find(": ", at);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::string JoinPath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  return (std::filesystem::path(folder) / file).lexically_normal().string();
}

}  // namespace

SceneFile::SceneFile(const ComponentRegistry& registry)
    : registry_(registry), plans_(std::make_unique<TemplatePlans>()) {}

SceneFile::~SceneFile() = default;

std::unique_ptr<SceneFile> SceneFile::Load(const ComponentRegistry& registry, const std::string& path) {
  const std::string text = ReadWholeFile(path, "scene file");
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  return Parse(registry, text, path, std::move(folder));
}

std::unique_ptr<SceneFile> SceneFile::Parse(const ComponentRegistry& registry, std::string_view text, std::string name,
                                            std::string folder) {
  std::unique_ptr<SceneFile> file(new SceneFile(registry));
  file->AddDocument(text, std::move(name), std::move(folder), true, 0);
  return file;
}

void SceneFile::AddDocument(std::string_view text, std::string name, std::string folder, bool isScene, int depth) {
  auto doc = std::make_unique<Document>();
  doc->name = std::move(name);
  doc->folder = std::move(folder);
  try {
    doc->root = ParseWithinDepth(text);
  } catch (const NestedTooDeep&) {
    throw SceneLoadError(fmt::format("{}: JSON nested deeper than {} levels", TextPosition(doc->name, text, DeepestOpening(text)),
                                     kMaxJsonDepth));
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    throw SceneLoadError(
        fmt::format("{}: JSON syntax error: {}", TextPosition(doc->name, text, offset), ParseProblem(e)));
  } catch (const nlohmann::json::exception& e) {
    // A number too large for any type is reported as out of range, with no position.
    throw SceneLoadError(fmt::format("{}: JSON error: {}", doc->name, ParseProblem(e)));
  }
  const Document& ref = *doc;
  documents_.push_back(std::move(doc));
  const auto& root = ref.root;
  const char* kind = isScene ? "scene file" : "template file";
  if (!root.is_object())
    throw SceneLoadError(fmt::format("{}: a {} holds a JSON object, got {}", ref.name, kind, DescribeJson(root)));
  for (const auto& [key, value] : root.items()) {
    const bool known = key == "templates" || key == "templateFiles" || (isScene && key == "objects");
    if (!known)
      throw SceneLoadError(fmt::format("{}: unknown top-level key \"{}\" (a {} has {})", ref.name, key, kind,
                                       isScene ? "objects, templates, templateFiles" : "templates, templateFiles"));
  }
  if (isScene) {
    const auto it = root.find("objects");
    if (it == root.end() || !it->is_array())
      throw SceneLoadError(fmt::format("{}: \"objects\": expected the list of the scene's objects", ref.name));
    objects_ = &*it;
  }
  if (const auto it = root.find("templates"); it != root.end()) AddTemplates(ref, *it);
  const auto includes = root.find("templateFiles");
  if (includes == root.end()) return;
  if (!includes->is_array())
    throw SceneLoadError(fmt::format("{}: \"templateFiles\": expected a list of file paths", ref.name));
  if (ref.folder.empty() && !includes->empty())
    throw SceneLoadError(fmt::format("{}: \"templateFiles\": this file is not on disk, so it cannot name others",
                                     ref.name));
  if (depth >= kMaxIncludeDepth)
    throw SceneLoadError(fmt::format("{}: template files name each other deeper than {}", ref.name, kMaxIncludeDepth));
  for (const auto& include : *includes) {
    if (!include.is_string())
      throw SceneLoadError(fmt::format("{}: \"templateFiles\": expected a file path, got {}", ref.name,
                                       DescribeJson(include)));
    const std::string path = JoinPath(ref.folder, include.get<std::string>());
    bool seen = false;
    for (const auto& d : documents_) seen = seen || d->name == path;
    if (seen) continue;  // named twice, or by two files: read once
    const std::string includeText = ReadWholeFile(path, "template file");
    std::string includeFolder = std::filesystem::path(path).parent_path().string();
    AddDocument(includeText, path, includeFolder.empty() ? "." : includeFolder, false, depth + 1);
  }
}

void SceneFile::AddTemplates(const Document& doc, const nlohmann::json& templates) {
  if (!templates.is_object())
    throw SceneLoadError(fmt::format("{}: \"templates\": expected an object of name: object", doc.name));
  for (const auto& [name, node] : templates.items()) {
    if (name.empty()) throw SceneLoadError(fmt::format("{}: \"templates\": a template needs a name", doc.name));
    if (const auto it = templates_.find(name); it != templates_.end())
      throw SceneLoadError(fmt::format("{}: the template \"{}\" is already defined in {}", doc.name, name,
                                       it->second->fileName()));
    const auto added = templates_.emplace(name, std::make_unique<JsonPrefab>(*this, name, doc.name, node)).first;
    templatesByName_.emplace(added->first, added->second.get());
  }
}

const JsonPrefab* SceneFile::FindTemplate(std::string_view name) const {
  const auto it = templatesByName_.find(name);
  return it == templatesByName_.end() ? nullptr : it->second;
}

std::vector<std::string> SceneFile::TemplateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, prefab] : templates_) names.push_back(name);
  return names;
}

namespace {

// Where a save guid was first seen; written out only when another repeats it.
struct GuidSite {
  const ComponentTypeInfo* type;
  const FieldInfo* field;
  const GameObject* object;
  std::string Text() const { return fmt::format("{}.{} of \"{}\"", type->name, field->name, object->path()); }
};

void CheckGuids(const std::vector<SceneBuilder::GuidHolder>& holders, const std::string& file,
                std::vector<std::string>& warnings) {
  // The guid texts live in their components, which outlive the check.
  std::unordered_map<std::string_view, GuidSite> seen;
  seen.reserve(holders.size());
  for (const auto& [component, type] : holders) {
    for (const auto& field : type->fields.all()) {
      if (!field.saveGuid) continue;
      const auto& guid = *static_cast<const std::string*>(field.In(type->self(*component)));
      const GuidSite site{type, &field, &component->gameObject()};
      const auto [it, added] = seen.emplace(guid, site);
      if (!added)
        warnings.push_back(fmt::format("{}: {} repeats the save guid \"{}\" of {}; they share one save record", file,
                                       site.Text(), guid, it->second.Text()));
    }
  }
}

}  // namespace

SceneFile::BuildResult SceneFile::Build(Scene& scene) const { return BuildWith(scene, nullptr); }

SceneFile::BuildResult SceneFile::Build(Scene& scene, std::vector<std::string>& referenceProblems) const {
  return BuildWith(scene, &referenceProblems);
}

void SceneFile::ReleaseObjects() {
  if (!objects_) return;
  // Swapped out rather than cleared, so the array's own storage goes too.
  nlohmann::json().swap(*const_cast<nlohmann::json*>(objects_));
  released_ = true;
}

SceneFile::BuildResult SceneFile::BuildWith(Scene& scene, std::vector<std::string>* referenceProblems) const {
  if (released_) throw std::logic_error(name() + ": built again after its objects were released");
  BuildResult result;
  scene.SuspendLifecycle();
  SceneBuilder builder(*this, scene, true);
  builder.CollectReferenceProblems(referenceProblems);
  try {
    const auto& list = *objects_;
    for (std::size_t i = 0; i < list.size(); ++i)
      builder.BuildObject(list[i], name(), nullptr, i);
    builder.ResolveReferences();
    // Every template is copied once now, so a broken one stops the start, not a later frame.
    // The trial copies go in one batch: one sweep of the frame lists for all of them.
    const Scene::DestroyBatch trials(scene);
    for (const auto& [templateName, prefab] : templates_) {
      SceneBuilder check(*this, scene, true);
      check.CollectReferenceProblems(referenceProblems);
      try {
        check.BuildTemplate(*prefab, nullptr);
        check.ResolveReferences();
      } catch (...) {
        check.Rollback();
        throw;
      }
      check.Rollback();
    }
  } catch (...) {
    builder.Rollback();
    scene.ResumeLifecycle();
    throw;
  }
  result.roots = builder.built();
  CheckGuids(builder.guidHolders(), name(), result.warnings);
  for (const auto& w : result.warnings) Log::Warning(w);
  scene.ResumeLifecycle();
  return result;
}

}  // namespace shelter
