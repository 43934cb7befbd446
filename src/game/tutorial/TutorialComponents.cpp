#include "game/tutorial/TutorialComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Label.h"
#include "game/tutorial/TutorialBubble.h"

#include <vector>

namespace shelter::game {
namespace {

StateDump::Json BubbleOf(const TutorialBubble* bubble) {
  if (!bubble) return nullptr;
  StateDump::Json entry = StateDump::Json::object();
  entry["path"] = bubble->gameObject().path();
  entry["active"] = bubble->gameObject().activeInHierarchy();
  entry["text"] = bubble->messageLabel ? bubble->messageLabel->text : "";
  entry["typing"] = bubble->IsTyping();
  return entry;
}

StateDump::Json TutorialSection(Scene& scene) {
  std::vector<TutorialBubble*> bubbles;
  scene.FindObjectsOfType(bubbles, true);
  StateDump::Json tutorial = StateDump::Json::object();
  tutorial["bubble"] = BubbleOf(bubbles.empty() ? nullptr : bubbles.front());
  return tutorial;
}

}  // namespace

void RegisterTutorialComponents(ComponentRegistry& registry) {
  registry.Add<TutorialBubble>()
      .Field("showClip", &TutorialBubble::showClip)
      .Field("hideClip", &TutorialBubble::hideClip)
      .Field("animationPlayer", &TutorialBubble::animationPlayer)
      .Field("messageLabel", &TutorialBubble::messageLabel)
      .Method("InvokeClickEvent", [](TutorialBubble& b) { b.InvokeClickEvent(); });
}

void RegisterTutorialDumpSections(StateDump& dump) { dump.Set("tutorial", TutorialSection); }

}  // namespace shelter::game
