#pragma once
// Resizes its own rectangle to its content's preferred size along the chosen axes (a label
// growing with its text, a row of icons growing with its children).
#include "engine/core/Component.h"

namespace shelter {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
};

}  // namespace shelter
