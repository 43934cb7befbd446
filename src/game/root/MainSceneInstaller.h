#pragma once
// Fills the scene-wide container of the main scene. Each service's row is added here by
// the subsystem that brings the service, in the order the bindings are installed.
#include "engine/di/Context.h"
#include "game/persistence/SaveHandler.h"

#include <memory>

namespace shelter::game {

class Fader;
class HeroToolsDataSet;

class MainSceneInstaller final : public MonoInstaller {
 public:
  static constexpr int kTargetFrameRate = 60;

  // Editor-set: the tools table, handed to the container as a given instance.
  HeroToolsDataSet* heroToolsDataSet = nullptr;
  // Editor-set: the HUD's full-screen fader, handed to the container as a given instance.
  Fader* fader = nullptr;

  void InstallBindings(Container& container) override;

 private:
  void BindHeroToolsDataSet(Container& container);
  void BindFader(Container& container);

  // The global save handler lives as long as the installer, which outlives its container.
  std::unique_ptr<SaveHandler> globalSaveHandler;
};

}  // namespace shelter::game
