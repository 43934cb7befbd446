/*
 * Switches the panel's icons to match a list of tools and forwards fading to the panel component
 * found on waking.
 */
#include "game/junk/JunkToolsInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/hud/NiceUIWorldControlPanel.h"

#include <algorithm>

namespace shelter::game {

void JunkToolsInfoView::Awake() {
  panel = GetComponent<NiceUIWorldControlPanel>();
  if (!panel) Log::Errorf("JunkToolsInfoView \"{}\" has no NiceUIWorldControlPanel; it never fades", gameObject().path());
}

void JunkToolsInfoView::SetData(std::span<const HeroToolTypeId> tools) {
  // Entries without an icon object are skipped; an empty tool list turns the remaining icons off.
  for (const ToolIcon& entry : toolIcons) {
    if (!entry.icon) continue;
    entry.icon->SetActive(std::find(tools.begin(), tools.end(), entry.tool) != tools.end());
  }
}

void JunkToolsInfoView::SetVisibility(float val, bool isShowing) {
  if (panel) panel->SetVisibility(val, isShowing);
}

}  // namespace shelter::game
