/*
 * Numbers objects from 1 upward and clears their shared life flag on destruction.
 */
#include "engine/core/Object.h"

namespace shelter {
namespace {
std::uint64_t g_nextId = 0;
}

Object::Object() : id_(++g_nextId), life_(std::make_shared<bool>(true)) {}
Object::~Object() { *life_ = false; }

}  // namespace shelter
