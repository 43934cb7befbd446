#pragma once
// A structure of the shelter the player restores by paying resources. Until built the world
// shows its ruined version (or nothing); once built it shows itself, remembers it in the
// save file and raises `Built` once.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/SavedStates.h"

#include <string>
#include <string_view>

namespace shelter {
class GameObject;
}

namespace shelter::game {

class Building : public Component, public ISavable {
 public:
  using BuildingState = ::shelter::game::BuildingState;

  // Editor-set.
  GameObject* DestroyedVersion = nullptr;
  std::string buildingName;
  // A sprite of the UI's sheet standing for the building on a choice's button; empty where
  // there is no art.
  std::string buildingIcon;
  int price = 0;
  std::string guid;

  // Raised once, when the building goes from not built to built.
  Multicast<> Built;

  const std::string& BuildingName() const { return buildingName; }
  const std::string& BuildingIcon() const { return buildingIcon; }
  int Price() const { return price; }
  bool IsBuilt() const { return isBuilt; }

  void Start() override;

  void Build();
  // Raises nothing.
  void Disassemble();

  std::string_view Key() const override { return guid; }
  void WriteSave(ISaveHandler& handler) override;
  void ReadSave(ISaveHandler& handler) override;

  // Authoring: a fresh random guid. Nothing calls it in play.
  void GenerateGuid();

 private:
  bool isBuilt = false;
};

}  // namespace shelter::game
