/*
 * Decides when a junk should tell the player which tools it needs, and supplies the panel that
 * does. The panel is instantiated at the first request, then hidden and shown again rather than
 * rebuilt. Start caches the tool list for the availability check, while each request for the panel
 * gathers a fresh one.
 */
#include "game/junk/JunkToolsInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/hero/Hero.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"
#include "game/junk/JunkToolsInfoView.h"

namespace shelter::game {
namespace {

// Only sizes the reservations; a longer list still works, at the cost of a reallocation.
constexpr std::size_t kToolCount = 7;

}  // namespace

void JunkToolsInfo::Inject(Injector& in) { in.Optional(hero); }

void JunkToolsInfo::Start() {
  tools.reserve(kToolCount);
  shownTools.reserve(kToolCount);
  tools.clear();
  if (!interactiveJunk) {
    Log::Errorf("JunkToolsInfo \"{}\" has no interactiveJunk; it lists no tools", gameObject().path());
    return;
  }
  interactiveJunk->GetPossibleTools(tools);
}

bool JunkToolsInfo::IsAvailable() {
  if (!junk || !hero) return false;
  // The hint is for a hero who owns none of the listed tools; a single usable one is enough to
  // hide it.
  return junk->HP() > 0.f && !hero->ContainsAnyTool(tools);
}

JunkToolsInfoView* JunkToolsInfo::EnsureView() {
  if (JunkToolsInfoView* live = view.Get()) return live;
  if (!viewPrefab) {
    Log::Errorf("JunkToolsInfo \"{}\" has no viewPrefab", gameObject().path());
    return nullptr;
  }
  GameObject& copy = scene().Instantiate(*viewPrefab);
  auto* made = copy.GetComponent<JunkToolsInfoView>();
  if (!made) {
    Log::Errorf("JunkToolsInfo \"{}\": template \"{}\" has no JunkToolsInfoView at its root", gameObject().path(),
                viewPrefab->name());
    // The copy is already in the scene, so it must be destroyed or each failed request would leave
    // another behind.
    scene().Destroy(copy);
    return nullptr;
  }
  view.Reset(made);
  return made;
}

IUIWorldControl* JunkToolsInfo::GetUIWorldControl() {
  JunkToolsInfoView* panel = EnsureView();
  if (!panel) return nullptr;
  panel->gameObject().SetActive(true);
  // GetPossibleTools appends and skips what is already there, so old entries would otherwise
  // linger.
  shownTools.clear();
  if (interactiveJunk) interactiveJunk->GetPossibleTools(shownTools);
  panel->SetData(shownTools);
  return panel;
}

void JunkToolsInfo::DisposeUIWorldControl() {
  if (JunkToolsInfoView* panel = view.Get()) panel->gameObject().SetActive(false);
}

}  // namespace shelter::game
