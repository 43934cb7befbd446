#pragma once
// A small main scene for building places: the junk test world (a hero frozen at the
// origin), the world-controls container, and helpers that add a place with its building,
// its ruined version, its activator and a buy control template built in code.
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuyBuildingUIControl.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/buildings/WorldControlTestParts.h"
#include "game/junk/JunkTestWorld.h"
#include "game/persistence/SceneSaveHandler.h"

#include <string>

namespace shelter::game::testing {

// The buy control as the bundled template lays it out: name, caption and button.
inline void FillBuyControl(GameObject& root) {
  root.AddComponent<RectTransform>();
  root.AddComponent<UIGroup>();
  root.AddComponent<NiceUIWorldControlPanel>();
  Scene& scene = root.scene();
  GameObject& name = scene.CreateObject("Name", &root);
  name.AddComponent<RectTransform>();
  auto& nameLabel = name.AddComponent<Label>();
  GameObject& button = scene.CreateObject("Buy", &root);
  button.AddComponent<RectTransform>();
  button.AddComponent<Image>().color = Color::Green();
  auto& buyButton = button.AddComponent<Button>();
  GameObject& caption = scene.CreateObject("Caption", &button);
  caption.AddComponent<RectTransform>();
  auto& captionLabel = caption.AddComponent<Label>();
  auto& control = root.AddComponent<BuyBuildingUIControl>();
  control.buildingNameText = &nameLabel;
  control.buyButtonText = &captionLabel;
  control.buyButton = &buyButton;
  control.buyButtonTextFormat = "{0}";
}

struct PlaceParts {
  SingleBuildingPlace* place = nullptr;
  Building* building = nullptr;
  GameObject* ruin = nullptr;
  UIInteractiveObjectActivator* activator = nullptr;
};

class BuildingWorld : public JunkWorld {
 public:
  using JunkWorld::JunkWorld;

  // A place at `position` under its own save handler "area": the place's object carries
  // the activator; the building and its ruin are its children.
  PlaceParts AddPlace(const std::string& name, glm::vec3 position, int price, GameObject* parent = nullptr) {
    PlaceParts parts;
    GameObject& object = scene->CreateObject(name, parent);
    object.transform().SetPosition(position);
    if (!parent) object.AddComponent<SceneSaveHandler>().guid = "area";
    GameObject& ruin = scene->CreateObject(name + " ruin", &object);
    GameObject& built = scene->CreateObject(name + " building", &object);
    parts.building = &built.AddComponent<Building>();
    parts.building->guid = name;
    parts.building->buildingName = name;
    parts.building->price = price;
    parts.building->DestroyedVersion = &ruin;
    parts.ruin = &ruin;
    parts.place = &object.AddComponent<SingleBuildingPlace>();
    parts.place->building = parts.building;
    parts.place->uiControlPrefab = &buyControl;
    parts.activator = &object.AddComponent<UIInteractiveObjectActivator>();
    return parts;
  }

  void Pay(int amount) { profile().Inventory().AddItem(0, amount); }
  int Money() { return profile().Inventory().GetItemCount(0); }

  CodePrefab buyControl{"BuyControl", FillBuyControl};
  WorldControlsContainer* container = nullptr;
};

}  // namespace shelter::game::testing
