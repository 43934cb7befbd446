#pragma once
// Binds the parts of one junk object's hierarchy in that junk's sub-container, so the
// components inside a junk receive this junk's parts and never another's.
#include "engine/di/Context.h"

namespace shelter::game {

class JunkInstaller final : public MonoInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace shelter::game
