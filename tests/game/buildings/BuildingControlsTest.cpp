/*
 * Exercises the two building controls, the one that buys a single building and the one that offers
 * a choice, together with the place behind the choice. The buy control is tested alone in a bare
 * scene: data goes in through SetData and SetVisibility, and taps come out as BuyPressed. The
 * choice runs in a full test world, where frames bring up the control, a click on a copied button
 * reaches the place, and the save folder carries the result into a second world.
 */
#include "engine/core/Log.h"
#include "game/buildings/BuildingPlace.h"
#include "game/buildings/BuildingTestWorld.h"
#include "game/buildings/SelectBuildingButton.h"
#include "game/buildings/SelectBuildingUIControl.h"
#include "game/persistence/SaveHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

using testing::AddControlsContainer;
using testing::BuildingWorld;
using testing::TempFolder;

TEST(BuyBuildingUIControlTest, TheCaptionFillsTheFormatWithPlainDigits) {
  Application app;
  Scene scene(app);
  CodePrefab prefab{"Buy", testing::FillBuyControl};
  auto* control = scene.Instantiate(prefab).GetComponent<BuyBuildingUIControl>();
  Building& building = scene.CreateObject("Kennel").AddComponent<Building>();
  building.buildingName = "狗窝";
  // Fixes the template's colour as the starting point, so that the green expected below means the
  // button's original colour.
  ASSERT_EQ(control->buyButton->GetComponent<Image>()->color, Color::Green());
  // The order matters: an affordable case follows the unaffordable one, so the button has to
  // regain its green after having been shown disabled. The last format checks that text and the
  // sprite tag around the placeholder pass through untouched.
  const struct {
    std::string format;
    int price;
    bool canBuy;
    std::string caption;
  } cases[] = {
      {"{0}", 250, true, "250"},
      {"{0}", 0, false, "0"},
      {"{0}", 1234567, true, "1234567"},  // never grouped
      {"建造 {0} <sprite=0>", 40, true, "建造 40 <sprite=0>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    control->buyButtonTextFormat = c.format;
    building.price = c.price;
    control->SetData(building, c.canBuy);
    EXPECT_EQ(control->buyButtonText->text, c.caption);
    EXPECT_EQ(control->buildingNameText->text, "狗窝");
    EXPECT_EQ(control->buyButton->interactable, c.canBuy);
    // A button that cannot be tapped also looks it.
    const Color shown = control->buyButton->GetComponent<Image>()->color;
    EXPECT_EQ(shown, c.canBuy ? Color::Green() : control->disabledButtonColor);
  }
}

// The first argument of SetVisibility drives both the group's alpha and the control's scale; the
// second decides whether the group blocks raycasts and what IsVisibly returns, whatever the alpha
// is.
TEST(BuyBuildingUIControlTest, ForwardsVisibilityToItsPanelAndRaisesBuyPressedOnATap) {
  Application app;
  Scene scene(app);
  CodePrefab prefab{"Buy", testing::FillBuyControl};
  auto* control = scene.Instantiate(prefab).GetComponent<BuyBuildingUIControl>();
  int pressed = 0;
  control->BuyPressed.Add(CallbackKey::Tag(&pressed), [&] { ++pressed; });
  control->SetVisibility(0.5f, true);
  EXPECT_TRUE(control->IsVisibly());
  const auto* group = control->GetComponent<UIGroup>();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(control->transform().localScale().x, 0.5f);
  control->SetVisibility(0.2f, false);
  EXPECT_FALSE(control->IsVisibly());
  EXPECT_FALSE(group->blocksRaycasts);

  // Click calls the button directly instead of going through a raycast, so it counts even though
  // the group has just stopped blocking raycasts.
  control->buyButton->Click();
  EXPECT_EQ(pressed, 1);
}

// The selection control as the bundled template lays it out: a row holding the prototype.
void FillSelectButton(GameObject& root) {
  root.AddComponent<RectTransform>();
  auto& button = root.AddComponent<Button>();
  root.AddComponent<SelectBuildingButton>().button = &button;
}

// A world with one place offering three buildings, one unit from the hero at the origin so that
// the control is offered. The control template captures this object and the place points at that
// template, so a ChoiceWorld must stay where it was built.
struct ChoiceWorld {
  explicit ChoiceWorld(const std::string& folder) : world(folder) {
    world.dt = 0.1f;
    world.Start([&](testing::JunkWorld&) {
      world.container = &AddControlsContainer(*world.scene);
      GameObject& object = world.scene->CreateObject("Decorations");
      object.transform().SetPosition({1.f, 0.f, 0.f});
      object.AddComponent<SceneSaveHandler>().guid = "area";
      place = &object.AddComponent<BuildingPlace>();
      place->controlPrefab = &controlPrefab;
      for (const char* name : {"Bench", "Fountain", "Flowers"}) {
        auto& b = world.scene->CreateObject(name, &object).AddComponent<Building>();
        // The guid is the same in each world built this way, which is how a saved building finds
        // its state after a restart.
        b.guid = name;
        place->buildings.push_back(&b);
      }
      object.AddComponent<UIInteractiveObjectActivator>();
    });
  }
  // Both templates are declared before the world, so they are destroyed after the scene that
  // refers to them.
  CodePrefab buttonPrefab{"SelectButton", FillSelectButton};
  CodePrefab controlPrefab{"SelectControl", [this](GameObject& root) {
                             root.AddComponent<RectTransform>();
                             root.AddComponent<UIGroup>();
                             root.AddComponent<NiceUIWorldControlPanel>();
                             GameObject& row = root.scene().CreateObject("Row", &root);
                             row.AddComponent<RectTransform>();
                             // The prototype is a real button inside the row; the control gets the
                             // prototype and also the template it came from.
                             GameObject& prototype = buttonPrefab.Build(root.scene(), &row);
                             auto& control = root.AddComponent<SelectBuildingUIControl>();
                             control.buttonPrototype = prototype.GetComponent<SelectBuildingButton>();
                             control.buttonPrefab = &buttonPrefab;
                           }};
  BuildingWorld world;
  BuildingPlace* place = nullptr;
};

TEST(BuildingPlaceTest, OffersOneButtonPerBuildingAndBuildsTheChosenOneForFree) {
  TempFolder folder("choice-place");
  ChoiceWorld w(folder.path());
  // Gives the money check something to detect: the balance must still be 7 after the choice.
  w.world.Pay(7);
  w.world.Frame();
  for (Building* b : w.place->buildings) EXPECT_FALSE(b->IsBuilt());
  // Three frames of 0.1 seconds give the control time to appear and fill its row.
  w.world.Frames(3);
  SelectBuildingUIControl* control = w.place->Control();
  ASSERT_NE(control, nullptr);
  GameObject& row = *control->buttonPrototype->gameObject().parent();
  // Fatal on a mismatch, because the loop and the click below index these children.
  ASSERT_EQ(row.childCount(), 4u);  // the prototype, then the three copies in list order
  EXPECT_FALSE(row.child(0).activeSelf());
  // Child 0 is the prototype, so child i belongs to building i - 1.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_TRUE(row.child(i).activeInHierarchy());
    EXPECT_EQ(row.child(i).GetComponent<SelectBuildingButton>(), control->Buttons()[i - 1]);
    EXPECT_EQ(row.child(i).name(), w.place->buildings[i - 1]->gameObject().name());
  }
  std::vector<Building*> selected;
  control->UserSelectedBuilding.Add(CallbackKey::Tag(&selected), [&](Building* b) { selected.push_back(b); });

  // Child 2 is the second copy, so the event must carry buildings[1] and the place must report
  // index 1.
  row.child(2).GetComponent<Button>()->Click();
  EXPECT_EQ(selected, std::vector<Building*>{w.place->buildings[1]});
  EXPECT_EQ(w.place->BuiltBuildingIndex(), 1);
  EXPECT_TRUE(w.place->buildings[1]->IsBuilt());
  EXPECT_FALSE(w.place->buildings[0]->IsBuilt());
  EXPECT_EQ(w.world.Money(), 7);
  // Once a building has been chosen, the place stops offering the choice for the rest of this
  // session.
  EXPECT_FALSE(w.place->IsAvailable());

  // Faded out and deactivated, not destroyed: the same control stays for later.
  w.world.Frames(3);
  ASSERT_EQ(w.place->Control(), control);
  EXPECT_FALSE(control->gameObject().activeSelf());
}

TEST(BuildingPlaceTest, TheChoiceIsOfferedAgainAfterARestartWhileTheChosenBuildingStands) {
  TempFolder folder("choice-restart");
  {
    // The block ends the first world before the second opens the same folder; the folder object
    // outlives both.
    ChoiceWorld first(folder.path());
    first.world.Frame();
    first.place->Choose(first.place->buildings[2]);
    first.world.QuitAndTearDown();
  }
  ChoiceWorld second(folder.path());
  second.world.Frames(4);
  EXPECT_TRUE(second.place->buildings[2]->IsBuilt());
  EXPECT_TRUE(second.place->buildings[2]->gameObject().activeSelf());
  EXPECT_FALSE(second.place->buildings[0]->gameObject().activeSelf());
  // The building's own state is restored, but the place's index is not: it stays at -1, and so the
  // place is available again.
  EXPECT_EQ(second.place->BuiltBuildingIndex(), -1);
  EXPECT_TRUE(second.place->IsAvailable());
  EXPECT_NE(second.place->Control(), nullptr);
}

}  // namespace
}  // namespace shelter::game
