#include "engine/core/Object.h"

namespace shelter {
namespace {
std::uint32_t g_nextId = 0;
}

Object::Object() : id_(++g_nextId) {}

Object::~Object() {
  if (life_) *life_ = false;
}

std::weak_ptr<const bool> Object::LifeToken() const {
  if (!life_) life_ = std::make_shared<bool>(!destroyed_);
  return life_;
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  if (life_) *life_ = false;
}

}  // namespace shelter
