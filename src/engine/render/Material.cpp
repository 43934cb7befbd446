/*
 * Stores a material's float and colour properties under integer ids, and keeps the process-wide
 * table that turns property names into those ids. A new float or any colour is checked against the
 * table before it is stored, so a material holds no property without a name. Accepted changes to
 * shader, properties, keywords or queue raise version_, while refused ones log an error and leave
 * the material as it was. The table has a mutex; a Material has none of its own.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace shelter {
namespace {

// An id is the index of its name in names, and ids maps the name back to it. Entries are never
// removed, so an id stays good for the life of the process.
struct NameTable {
  std::mutex mutex;
  std::deque<std::string> names;  // a deque keeps views of earlier names valid
  std::unordered_map<std::string_view, int> ids;
};

// Built on the first call, so a material created during static initialisation finds the table
// ready.
NameTable& Names() {
  static NameTable table;
  return table;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
  if (name.empty()) {
    Log::Error("Material: an empty property name has no id");
    return kInvalidId;
  }
  NameTable& table = Names();
  std::lock_guard lock(table.mutex);
  if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
  const std::string& stored = table.names.emplace_back(name);
  const int id = static_cast<int>(table.names.size() - 1);
  // The key is a view of the stored copy, not of the argument, whose characters may be gone after
  // the call.
  table.ids.emplace(stored, id);
  return id;
}

// The view may be used after the lock is released because stored names are neither changed nor
// removed.
std::string_view Material::PropertyName(int id) {
  NameTable& table = Names();
  std::lock_guard lock(table.mutex);
  if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return {};
  return table.names[static_cast<std::size_t>(id)];
}

// The properties go straight into storage, so a new material has version 0. Three of the four
// inline float places are taken here.
Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {
  static const int color = PropertyToID(kColor);
  static const int dirtColor = PropertyToID(kDirtColor);
  static const int emission = PropertyToID(kEmissionColor);
  static const int dirt = PropertyToID(kDirtAmount);
  static const int transparency = PropertyToID(kTransparency);
  static const int alpha = PropertyToID(kAlpha);
  colors_ = {{color, Color::White()}, {dirtColor, Color(0.35f, 0.27f, 0.18f, 1.f)}, {emission, Color::Black()}};
  AddFloat({dirt, 0.f});
  AddFloat({transparency, 0.f});
  AddFloat({alpha, 1.f});
}

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  ++version_;
}

// PropertyToID stores no empty name, so an empty result means an id outside the table, such as
// kInvalidId.
bool Material::ValidId(int id, std::string_view operation) const {
  if (!PropertyName(id).empty()) return true;
  Log::Errorf("Material '{}': {} with unknown property id {}", name_, operation, id);
  return false;
}

std::span<const Material::FloatProperty> Material::floats() const {
  if (!moreFloats_.empty()) return moreFloats_;
  return {inlineFloats_.data(), inlineFloatCount_};
}

// Does not look for duplicates, so callers make sure the id is new. When four floats are inline,
// the fifth copies them to moreFloats_ and is appended there; from then on floats() reads the
// vector alone.
void Material::AddFloat(const FloatProperty& property) {
  if (moreFloats_.empty() && inlineFloatCount_ < kInlineFloats) {
    inlineFloats_[inlineFloatCount_++] = property;
    return;
  }
  if (moreFloats_.empty()) moreFloats_.assign(inlineFloats_.begin(), inlineFloats_.begin() + static_cast<std::ptrdiff_t>(inlineFloatCount_));
  moreFloats_.push_back(property);
}

Material::FloatProperty* Material::FindFloat(int id) {
  for (const FloatProperty& p : floats())
    if (p.id == id) return const_cast<FloatProperty*>(&p);
  return nullptr;
}
const Material::FloatProperty* Material::FindFloat(int id) const { return const_cast<Material*>(this)->FindFloat(id); }
Material::ColorProperty* Material::FindColor(int id) {
  auto it = std::find_if(colors_.begin(), colors_.end(), [id](const auto& p) { return p.id == id; });
  return it == colors_.end() ? nullptr : &*it;
}
const Material::ColorProperty* Material::FindColor(int id) const { return const_cast<Material*>(this)->FindColor(id); }

void Material::SetFloat(int id, float value) {
  // A property already there was set through a valid id: only a new one is checked.
  if (auto* p = FindFloat(id)) {
    if (p->value == value) return;  // nothing for the renderer to pick up
    ++version_;
    p->value = value;
    return;
  }
  if (!ValidId(id, "SetFloat")) return;
  ++version_;
  AddFloat({id, value});
}

float Material::GetFloat(int id) const {
  const auto* p = FindFloat(id);
  return p ? p->value : 0.f;
}

bool Material::HasFloat(int id) const { return FindFloat(id) != nullptr; }

void Material::SetColor(int id, const Color& value) {
  if (!ValidId(id, "SetColor")) return;
  ++version_;
  if (auto* p = FindColor(id)) {
    p->value = value;
    return;
  }
  colors_.push_back({id, value});
}

Color Material::GetColor(int id) const {
  const auto* p = FindColor(id);
  return p ? p->value : Color::Clear();
}

bool Material::HasColor(int id) const { return FindColor(id) != nullptr; }

Color Material::color() const {
  static const int id = PropertyToID(kColor);
  return GetColor(id);
}

void Material::SetColor(const Color& value) {
  static const int id = PropertyToID(kColor);
  SetColor(id, value);
}

void Material::EnableKeyword(std::string_view keyword) {
  if (keyword.empty()) {
    Log::Errorf("Material '{}': an empty keyword cannot be enabled", name_);
    return;
  }
  if (IsKeywordEnabled(keyword)) return;
  keywords_.emplace_back(keyword);
  ++version_;
}

void Material::DisableKeyword(std::string_view keyword) {
  const auto removed = std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
  if (removed > 0) ++version_;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::SetRenderQueue(int queue) {
  // Both ends are accepted: 5000 is stored, while 5001 is logged and the old queue and version
  // stay.
  if (queue < 0 || queue > 5000) {
    Log::Errorf("Material '{}': render queue {} is outside [0, 5000]; kept {}", name_, queue, renderQueue_);
    return;
  }
  renderQueue_ = queue;
  ++version_;
}

}  // namespace shelter
