#pragma once
// The HUD bar of the level the hero is in: it fades in while the level is in progress and
// out once it is complete, its marker shows the level's progress at once and its slider
// fills up to it at `fillSpeed`. The slider's own listeners hear every change, so a bar
// drawn elsewhere can follow it. An optional label names the level shown.
#include "engine/core/Component.h"

#include <string>

namespace shelter {
class Image;
class Label;
class Slider;
class UIGroup;
}  // namespace shelter

namespace shelter::game {

class AnimatedProgressbar;
class GameLevel;

class LevelProgressbar : public Component {
 public:
  // Editor-set.
  UIGroup* progressbarGroup = nullptr;
  Slider* progressSlider = nullptr;
  Image* fillEffect = nullptr;
  float fillSpeed = 1.f;
  // Optional: the HUD's two-layer bar, handed every change of the shown level's progress.
  AnimatedProgressbar* progressView = nullptr;
  // Optional: shows `levelLabelFormat` with {0} = the shown level's `LevelIndex`.
  Label* levelLabel = nullptr;
  std::string levelLabelFormat = "级别 {0}";

  void Start() override;
  void Update() override;

  // Shows this level: the slider starts again from 0 and the marker jumps to its progress.
  void SetLevel(GameLevel* level);
  GameLevel* Level() const { return gameLevel; }

 private:
  void SetMarker(float progress);

  GameLevel* gameLevel = nullptr;
  float viewProgress = -1.f;
};

}  // namespace shelter::game
