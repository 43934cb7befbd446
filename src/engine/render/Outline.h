#pragma once
// Outlines every renderer on its object and below while it is enabled; the game switches
// it on and off (a junk in reach while the hero still moves).
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <cstddef>

namespace shelter {

class RenderWorld;

class Outline : public Component {
 public:
  Color color{1.f, 0.85f, 0.2f, 1.f};
  float width = 4.f;  // screen pixels

  bool visible() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderWorld;
  RenderWorld* world_ = nullptr;
  std::size_t worldSlot_ = 0;  // position in the render world's list while listed
};

}  // namespace shelter
