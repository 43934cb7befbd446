#include "engine/core/Component.h"

#include "engine/core/Scene.h"

#include <array>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace shelter {

std::uint32_t ComponentTypeId(const std::type_info& type) {
  // A small table per thread answers by the type's address; the shared numbering is asked
  // only on a miss, and compares types the way the language does (by name where needed).
  struct Entry {
    const std::type_info* type = nullptr;
    std::uint32_t id = 0;
  };
  thread_local std::array<Entry, 1024> recent{};
  const auto hash = (reinterpret_cast<std::uintptr_t>(&type) >> 4) * 0x9E3779B97F4A7C15u;
  Entry& slot = recent[hash >> 54];
  if (slot.type == &type) return slot.id;
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::uint32_t> ids;
  std::uint32_t id = 0;
  {
    const std::lock_guard lock(mutex);
    id = ids.try_emplace(std::type_index(type), static_cast<std::uint32_t>(ids.size() + 1)).first->second;
  }
  slot = Entry{&type, id};
  return id;
}

namespace {
// Read on every injection and log line: a plain table, written only as types first appear
// (on the main thread, before any component of the type can be asked), read without a lock.
constexpr std::uint32_t kNamedTypes = 4096;
std::array<std::string_view, kNamedTypes> g_typeNames{};
}  // namespace

void SetComponentTypeName(std::uint32_t id, std::string_view name) {
  if (id < kNamedTypes && g_typeNames[id].empty()) g_typeNames[id] = name;
}

std::string_view Component::TypeName() const {
  if (typeId_ == 0) return {};
  if (typeId_ < kNamedTypes) return g_typeNames[typeId_];
  return ShortTypeName(typeid(*this));
}

Component::~Component() {
  if (scene_ && typeSlot_ != kNoTypeSlot) scene_->Unindex(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!scene_ || !awakened_) return;
  if (enabled) {
    scene_->Enable(*this);
  } else {
    scene_->Disable(*this);
  }
}

void Component::SetFrameIdle(bool idle) {
  if (frameIdle_ == idle) return;
  frameIdle_ = idle;
  if (scene_ && !destroyQueued_) scene_->SetFrameIdle(*this, idle);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyQueued_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Like the engine it mirrors, a routine cannot start on an inactive object.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyQueued_) return {};
  return scene_->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (scene_) scene_->routines().Stop(handle);
}

}  // namespace shelter
