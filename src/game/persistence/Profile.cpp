#include "game/persistence/Profile.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBroker.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveGatherDataRequest.h"

namespace shelter::game {

Profile::Profile(ISaveHandler& saveHandler)
    : toolsProgression(std::make_shared<HeroToolsProgression>(0)), saveHandler(saveHandler) {}

void Profile::ReadSave(ISaveHandler& handler) {
  inventory.ReadSave(handler);
  handler.TryGetData<ProfileData>(kKey, [this](const ProfileData& data) {
    toolsProgression = std::make_shared<HeroToolsProgression>(data.ToolsProgression);
  });
}

void Profile::WriteSave(ISaveHandler& handler) {
  inventory.WriteSave(handler);
  handler.AddData(kKey, ProfileData{toolsProgression->ToolsLevel()});
}

void Profile::Initialize() {
  Log::Info("Profile initialization");
  // A save file that cannot be read stops the profile's start-up here, not the game's:
  // without subscriptions it never writes over the file it could not read.
  try {
    ReadSave(saveHandler);
  } catch (const std::exception& e) {
    Log::Exception(e);
    return;
  }
  disposable += broker->Subscribe<SaveGatherDataRequest>([this](const SaveGatherDataRequest&) { WriteSave(saveHandler); });
  disposable += broker->Subscribe<LoadDataRequest>([this](const LoadDataRequest&) { ReadSave(saveHandler); });
}

}  // namespace shelter::game
