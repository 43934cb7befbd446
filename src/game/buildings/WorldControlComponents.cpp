/*
 * Tells the component registry which world-interaction components a scene file may name and which
 * of their members it may set. Each Add registers one type, and the Field calls chained to it pair
 * a name with a member pointer.
 */
#include "game/buildings/WorldControlComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/buildings/ActionPreview.h"
#include "game/buildings/InteractiveObjectPlaceholder.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/buildings/PossibleActionIndicator.h"
#include "game/buildings/SimplePossibleActionIndicator.h"
#include "game/buildings/SimpleUiControl.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/buildings/WorldControlsContainer.h"

namespace shelter::game {

void RegisterWorldControlComponents(ComponentRegistry& registry) {
  // The strings are what scene files refer to, so changing one breaks scenes that use it, while a
  // C++ member can be renamed freely. Runtime state such as the fade level is left out.
  registry.Add<UIInteractiveObjectActivator>()
      .Field("interactiveDistance", &UIInteractiveObjectActivator::interactiveDistance)
      .Field("height", &UIInteractiveObjectActivator::height)
      .Field("fadeDuration", &UIInteractiveObjectActivator::fadeDuration)
      .Field("possibleActionIndicator", &UIInteractiveObjectActivator::possibleActionIndicator)
      .Field("actionPreview", &UIInteractiveObjectActivator::actionPreview);
  registry.Add<WorldControlsContainer>();
  registry.Add<SimplePossibleActionIndicator>();
  registry.Add<NiceUIWorldControlPanel>().Field("scaleCurve", &NiceUIWorldControlPanel::scaleCurve);
  registry.Add<SimpleUiControl>().Field("panelAnimation", &SimpleUiControl::panelAnimation);
  registry.Add<InteractiveObjectPlaceholder>().Field("uiControlPrefab", &InteractiveObjectPlaceholder::uiControlPrefab);
}

}  // namespace shelter::game
