#pragma once
// A control that raises onClick once per completed tap while it is interactable.
#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace shelter {

class Button : public Selectable {
 public:
  Multicast<> onClick;

 protected:
  void OnClick() override;
};

}  // namespace shelter
