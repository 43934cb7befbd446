/*
 * Listens to the hero's tool changes and shows or hides one model to match. Awake finds the hero,
 * and OnEnable and OnDisable add and remove the listener. On a change to this tool, Show builds
 * the model from the tools table; on a change away, Hide switches it off but keeps it.
 */
#include "game/hero/HeroToolHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolInfo.h"
#include "game/hero/HeroToolsDataSet.h"

#include <algorithm>

namespace shelter::game {

void HeroToolHolder::Inject(Injector& in) { in(toolsDataSet); }

void HeroToolHolder::Awake() {
  hero = GetComponentInParent<Hero>(true);
  if (!hero) Log::Errorf("HeroToolHolder on \"{}\" has no Hero above it; it never shows a tool", gameObject().path());
}

void HeroToolHolder::OnEnable() {
  if (!hero || subscribed) return;
  hero->ActiveToolChanged.Add(this, &HeroToolHolder::OnActiveToolChanged);
  subscribed = true;
}

void HeroToolHolder::OnDisable() {
  if (!hero || !subscribed) return;
  hero->ActiveToolChanged.Remove(this, &HeroToolHolder::OnActiveToolChanged);
  subscribed = false;
}

void HeroToolHolder::OnActiveToolChanged() {
  const bool mine = hero->ActiveTool() == toolType;
  // Changes between two other tools stop here, leaving the model alone.
  if (isActiveHolder == mine) return;
  if (mine) {
    Show();
  } else {
    Hide();
  }
}

void HeroToolHolder::Hide() {
  isActiveHolder = false;
  if (GameObject* view = toolView.Get()) view->SetActive(false);
}

const HeroToolInfo* HeroToolHolder::FindInfoWithView(int level) const {
  // Levels past the table read as its last row, so the search starts there: a level far
  // beyond the table must not walk down one level at a time.
  const int last = static_cast<int>(toolsDataSet->GetToolGroup(toolType).levels.size()) - 1;
  // With three levels and level 7 the search visits 2, 1, 0. A tool without levels gives last =
  // -1, so the loop is skipped and null returned.
  for (int l = std::min(level, last); l >= 0; --l) {
    const HeroToolInfo& info = toolsDataSet->GetToolInfo(toolType, l);
    if (info.viewPrefab) return &info;
  }
  return nullptr;
}

void HeroToolHolder::Show() {
  // Set before the model is found, so a failed Show is not tried again until the tool is put away
  // and taken up anew.
  isActiveHolder = true;
  const int level = hero->GetToolLevel(toolType);
  const HeroToolInfo& info = toolsDataSet->GetToolInfo(toolType, level);
  GameObject* view = toolView.Get();
  // When this level has no model of its own, neither branch runs and the existing view is shown
  // again.
  if (view && info.viewPrefab) {
    // Taken up again: the model follows the level reached since it was built.
    scene().Destroy(*view);
    view = &scene().Instantiate(*info.viewPrefab, &gameObject());
  } else if (!view) {
    const HeroToolInfo* withView = info.viewPrefab ? &info : FindInfoWithView(level);
    if (!withView) {
      Log::Errorf("HeroToolHolder on \"{}\": tool {} has no model at level {} or below", gameObject().path(),
                  static_cast<int>(toolType), level);
      return;
    }
    view = &scene().Instantiate(*withView->viewPrefab, &gameObject());
  }
  // Held weakly, so a view destroyed elsewhere reads as null and the next Show builds another.
  toolView.Reset(view);
  view->SetActive(true);
}

}  // namespace shelter::game
