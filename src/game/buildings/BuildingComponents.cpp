/*
 * Ties the building components to the names scene files use for them, and describes the state of
 * places and their controls as JSON for the state dump. The two registration functions at the end
 * are the way in; the helpers above them are private to this source. PlacesSection sorts the
 * owners it finds by kind and passes them to SingleEntry or ChoiceEntry, which share PathOf and
 * IndicatorOf. WorldControlsSection starts from the controls' container instead and reads what the
 * player can see and tap. Absent objects mostly come out as JSON null, so entries keep the same
 * keys.
 */
#include "game/buildings/BuildingComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingActionPrevew.h"
#include "game/buildings/BuildingEffect.h"
#include "game/buildings/BuildingPlace.h"
#include "game/buildings/SelectBuildingButton.h"
#include "game/buildings/SelectBuildingUIControl.h"
#include "game/buildings/BuyBuildingUIControl.h"
#include "game/hud/IUIInteractiveObject.h"
#include "game/hud/IUIWorldControl.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/buildings/PossibleActionIndicator.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/buildings/WorldControlsContainer.h"
#include "game/junk/JunkZone.h"
#include "engine/ui/Label.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace shelter::game {
namespace {

// No component gives JSON null, which a reader can tell apart from a path.
StateDump::Json PathOf(const Component* component) {
  return component ? StateDump::Json(component->gameObject().path()) : StateDump::Json(nullptr);
}

// Whether the place's marker (that it can be bought) shows; null for a place without one.
StateDump::Json IndicatorOf(const Component& place) {
  const auto* activator = place.GetComponent<UIInteractiveObjectActivator>();
  if (!activator || !activator->possibleActionIndicator) return nullptr;
  // The marker counts as showing just when its parents are active too. False means there is a
  // marker but it is hidden, unlike the null above.
  return activator->possibleActionIndicator->gameObject().activeInHierarchy();
}

// A place without a target still gets an entry: building is null, built is false and price is 0.
StateDump::Json SingleEntry(SingleBuildingPlace& place) {
  StateDump::Json entry = StateDump::Json::object();
  entry["path"] = place.gameObject().path();
  entry["kind"] = "single";
  entry["position"] = StateDump::Vector(place.transform().position());
  // The active check comes first, so an inactive place is reported as unavailable without
  // IsAvailable being called, and its junk zone is not asked on its account.
  entry["available"] = place.gameObject().activeInHierarchy() && place.IsAvailable();
  entry["building"] = PathOf(place.Target());
  entry["built"] = place.Target() && place.Target()->IsBuilt();
  entry["price"] = place.Target() ? place.Target()->Price() : 0;
  entry["indicator"] = IndicatorOf(place);
  return entry;
}

StateDump::Json ChoiceEntry(BuildingPlace& place) {
  const int index = place.BuiltBuildingIndex();
  // A negative index means no choice stands. Any other index is used directly, so it must lie
  // within the place's buildings list.
  const Building* chosen = index >= 0 ? place.buildings[static_cast<std::size_t>(index)] : nullptr;
  StateDump::Json entry = StateDump::Json::object();
  entry["path"] = place.gameObject().path();
  entry["kind"] = "choice";
  entry["position"] = StateDump::Vector(place.transform().position());
  entry["available"] = place.gameObject().activeInHierarchy() && place.IsAvailable();
  entry["building"] = PathOf(chosen);
  // Guards against an empty slot in the list as well as against no choice having been made.
  entry["built"] = chosen && chosen->IsBuilt();
  StateDump::Json offered = StateDump::Json::array();
  // An empty slot keeps its entry, with a null path and built false, so positions in "choices"
  // match positions in the place's buildings list.
  for (const Building* b : place.buildings) {
    StateDump::Json choice = StateDump::Json::object();
    choice["path"] = PathOf(b);
    choice["built"] = b && b->IsBuilt();
    offered.push_back(std::move(choice));
  }
  entry["choices"] = std::move(offered);
  entry["indicator"] = IndicatorOf(place);
  return entry;
}

// The sprite drawn on a button over its own background: the first shown image below it
// that names one; null when none.
StateDump::Json IconOf(const Button& button) {
  std::vector<Image*> images;
  button.gameObject().GetComponentsInChildren(images);
  // The button's own image is its background, so it is passed over. An image without a sprite name
  // does not end the search: a nameless frame followed by a named picture gives the picture.
  for (const Image* image : images)
    if (&image->gameObject() != &button.gameObject() && !image->sprite.empty()) return image->sprite;
  return nullptr;
}

// Both kinds of place, in hierarchy order. Asking a place whether it is available may ask
// its junk zone for the first time; places ask that every frame anyway.
StateDump::Json PlacesSection(Scene& scene) {
  StateDump::Json list = StateDump::Json::array();
  std::vector<IUIInteractiveObject*> owners;
  scene.FindObjectsOfType(owners, true);
  for (IUIInteractiveObject* owner : owners) {
    // The search is by interface, so the casts find the concrete kind. An owner that is neither
    // kind of place adds nothing to the list.
    if (auto* single = dynamic_cast<SingleBuildingPlace*>(owner)) list.push_back(SingleEntry(*single));
    if (auto* choice = dynamic_cast<BuildingPlace*>(owner)) list.push_back(ChoiceEntry(*choice));
  }
  return list;
}

// Every control under the world-controls container that is active: its fade, whether it
// takes taps, and each active button below it with its interactable state.
StateDump::Json WorldControlsSection(Scene& scene) {
  StateDump::Json list = StateDump::Json::array();
  const auto* container = scene.FindObjectOfType<WorldControlsContainer>();
  // Without a container the section is an empty array rather than null, so readers can loop over
  // it either way.
  if (!container) return list;
  const GameObject& root = container->gameObject();
  // Just the container's direct children are considered as controls; whatever lies deeper shows up
  // through the control that holds it.
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    const GameObject& child = root.child(i);
    if (!child.activeInHierarchy() || !child.GetComponent<IUIWorldControl>()) continue;
    // Includes groups above the control: an alpha of 0.5 under a container group of 0.5 is
    // reported as 0.25. A control faded to 0 stays in the list while active, with "shown" false.
    const UIGroupState group = UIGroup::Effective(child);
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = child.path();
    entry["shown"] = group.alpha > 0.f;
    entry["visibility"] = StateDump::Number(group.alpha);
    // Taken from blocksRaycasts, not interactable: a group that is not interactable still catches
    // the pointer, and that shows on the buttons below instead.
    entry["acceptsTaps"] = group.blocksRaycasts;
    // Where it covers the screen (pixels from the bottom left: min x, min y, max x, max y).
    // Its drawn parts included (a choice control's buttons, the shop's upgrade note).
    if (Rect r; WorldControlPlacement::CoveredRect(child, r)) {
      // Written just when CoveredRect succeeds, so this key can be missing, whereas "pointer" is
      // present in every entry and null when there is none.
      entry["screenRect"] = {StateDump::Number(r.min.x), StateDump::Number(r.min.y), StateDump::Number(r.max.x),
                             StateDump::Number(r.max.y)};
    }
    // Moved off its object to stay whole on the screen: where its pointer shows the object.
    const auto* placement = scene.FindSystem<WorldControlPlacement>();
    // Having no placement system and having no pointer for this control both lead to null.
    const RectTransform* pointer = placement ? placement->PointerOf(child) : nullptr;
    entry["pointer"] = pointer ? StateDump::Vector(pointer->ScreenCenter()) : StateDump::Json(nullptr);
    StateDump::Json buttons = StateDump::Json::array();
    std::vector<Button*> found;
    child.GetComponentsInChildren(found);
    for (const Button* button : found) {
      StateDump::Json b = StateDump::Json::object();
      b["path"] = button->gameObject().path();
      // Takes in the button's own flag, its enabled state and the groups above it, so it can be
      // false while "acceptsTaps" is true.
      b["interactable"] = button->IsInteractable();
      // What the player reads on it.
      const Label* caption = button->gameObject().GetComponentInChildren<Label>();
      // Null means the button has no label at all; a label with nothing written on it gives an
      // empty string.
      b["text"] = caption ? StateDump::Json(caption->text) : StateDump::Json(nullptr);
      b["icon"] = IconOf(*button);
      buttons.push_back(std::move(b));
    }
    entry["buttons"] = std::move(buttons);
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

// The quoted names are the ones scene files use, separate from the member names. A C++ member can
// be renamed by changing its pointer here, but changing a string cuts off scenes that already use
// it.
void RegisterBuildingComponents(ComponentRegistry& registry) {
  // Whether the building stands is not a field here: Building keeps that private and carries it
  // through its save methods, under the guid. Build and Disassemble are offered by name as well,
  // and the lambdas simply forward to the members.
  registry.Add<Building>()
      .Field("DestroyedVersion", &Building::DestroyedVersion,
             "the object shown while it is not built (a ruin), hidden once built")
      .Field("buildingName", &Building::buildingName,
             "the name the buy control shows")
      .Field("buildingIcon", &Building::buildingIcon,
             "the sprite (assets/ui/sprites.json) a choice's button shows for it; empty: none")
      .Field("price", &Building::price,
             "what the player pays (resource 0) at a SingleBuildingPlace (a BuildingPlace's choices are free)")
      .SaveGuid("guid", &Building::guid)
      .Method("Build", [](Building& b) { b.Build(); })
      .Method("Disassemble", [](Building& b) { b.Disassemble(); });
  registry.Add<SingleBuildingPlace>()
      .Field("building", &SingleBuildingPlace::building,
             "the building this place builds")
      .Field("uiControlPrefab", &SingleBuildingPlace::uiControlPrefab,
             "the control template shown near the place (UI.BuyBuilding)")
      .Field("junkZone", &SingleBuildingPlace::junkZone,
             "a junk zone that must be clean before the place is offered")
      .Field("requireBuildings", &SingleBuildingPlace::requireBuildings,
             "buildings that must stand before the place is offered")
      .Field("DefaultStay", &SingleBuildingPlace::DefaultStay,
             "true: the building stands from the start (left out of the level's list)")
      .Field("purchaseSound", &SingleBuildingPlace::purchaseSound,
             "the sound played when it is bought");
  registry.Add<BuyBuildingUIControl>()
      .Field("buildingNameText", &BuyBuildingUIControl::buildingNameText)
      .Field("buyButtonTextFormat", &BuyBuildingUIControl::buyButtonTextFormat)
      .Field("buyButtonText", &BuyBuildingUIControl::buyButtonText)
      .Field("buyButton", &BuyBuildingUIControl::buyButton)
      .Field("disabledButtonColor", &BuyBuildingUIControl::disabledButtonColor);
  registry.Add<BuildingPlace>()
      .Field("buildings", &BuildingPlace::buildings,
             "the buildings to choose from, free of charge: the chosen one stands")
      .Field("controlPrefab", &BuildingPlace::controlPrefab,
             "the choice control template")
      .Field("purchaseSound", &BuildingPlace::purchaseSound,
             "the sound played when one is chosen");
  registry.Add<SelectBuildingUIControl>()
      .Field("buttonPrototype", &SelectBuildingUIControl::buttonPrototype)
      .Field("buttonPrefab", &SelectBuildingUIControl::buttonPrefab);
  registry.Add<SelectBuildingButton>()
      .Field("button", &SelectBuildingButton::button)
      .Field("nameLabel", &SelectBuildingButton::nameLabel)
      .Field("iconImage", &SelectBuildingButton::iconImage);
  // The length of the pop is a constant of the class, so the model is the one thing set per scene.
  registry.Add<BuildingActionPrevew>().Field("previewObject", &BuildingActionPrevew::previewObject);
  registry.Add<BuildingEffect>()
      .Field("effect", &BuildingEffect::effect)
      .Field("effectOffset", &BuildingEffect::effectOffset)
      .Field("effectScale", &BuildingEffect::effectScale)
      .Field("target", &BuildingEffect::target)
      .Field("Animate", &BuildingEffect::Animate)
      .Field("bounceSound", &BuildingEffect::bounceSound);
}

// Hands over the functions themselves, not their results, so a section is built from whichever
// scene it is later called with. The strings are the section names, so tools that read a dump
// depend on them.
void RegisterBuildingDumpSections(StateDump& dump) {
  dump.Set("buildings", PlacesSection);
  dump.Set("worldControls", WorldControlsSection);
}

}  // namespace shelter::game
