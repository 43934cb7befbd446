/*
 * Connects the tutorial to the component registry, which gets named bindings for the bubble and
 * the controller, and to the state dump, which gets a callback that builds the tutorial's JSON.
 * The callback searches the scene afresh on each call and keeps nothing between calls, so it
 * reports the objects as they stand at that moment. It describes the first controller found, then
 * one bubble, preferring the one that controller refers to.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/Hero.h"
#include "game/levels/GameLevel.h"
#include "game/levels/GameLevelFinishEffect.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialController.h"

#include <vector>

namespace shelter::game {
namespace {

StateDump::Json Vec3(const glm::vec3& v) {
  return {StateDump::Number(v.x), StateDump::Number(v.y), StateDump::Number(v.z)};
}

// A null bubble becomes a JSON null, so the caller can pass on whatever it found without checking.
// The "rect" key is left out when the object has no RectTransform.
StateDump::Json BubbleOf(const TutorialBubble* bubble) {
  if (!bubble) return nullptr;
  StateDump::Json entry = StateDump::Json::object();
  entry["path"] = bubble->gameObject().path();
  entry["active"] = bubble->gameObject().activeInHierarchy();
  entry["text"] = bubble->messageLabel ? bubble->messageLabel->text : "";
  entry["typing"] = bubble->IsTyping();
  // Where it is on screen, in pixels from the bottom left: x, y, width, height.
  if (const auto* rect = bubble->GetComponent<RectTransform>()) {
    const Rect r = rect->ScreenRect();
    // Position and size, not two corners: a rectangle from (100, 40) to (500, 160) is written as
    // 100, 40, 400, 120.
    entry["rect"] = {StateDump::Number(r.min.x), StateDump::Number(r.min.y), StateDump::Number(r.size().x),
                     StateDump::Number(r.size().y)};
  }
  return entry;
}

StateDump::Json TutorialSection(Scene& scene) {
  std::vector<TutorialController*> controllers;
  scene.FindObjectsOfType(controllers, true);
  std::vector<TutorialBubble*> bubbles;
  scene.FindObjectsOfType(bubbles, true);
  // Null only when both lists are empty. A scene with a bubble but no controller still gets a
  // section, holding just "bubble".
  if (controllers.empty() && bubbles.empty()) return nullptr;
  StateDump::Json tutorial = StateDump::Json::object();
  if (const TutorialController* c = controllers.empty() ? nullptr : controllers.front()) {
    tutorial["path"] = c->gameObject().path();
    tutorial["isFirstLaunch"] = c->IsFirstLaunch();
    tutorial["running"] = c->IsRunning();
    tutorial["step"] = c->Step();
    // Read from the hero's own enabled flag, so a hero disabled for another reason counts as
    // frozen too, while an unassigned hero gives false.
    tutorial["heroFrozen"] = c->playerHero && !c->playerHero->enabled();
    if (const Material* m = c->trashMaterial.get()) {
      // The colour is looked up under the editor-set parameter name, so the dump follows the same
      // property name the controller is configured with.
      const Color color = m->GetColor(c->trashHighlightParameterName);
      tutorial["trash"] = {{"material", m->name()},
                           {"emission", m->IsKeywordEnabled(TutorialController::kEmissionKeyword)},
                           {"color", {StateDump::Number(color.r), StateDump::Number(color.g), StateDump::Number(color.b),
                                      StateDump::Number(color.a)}}};
    }
    // Looks at the object's own switch and ignores its parents, unlike the bubble's "active": a
    // hint switched on under an inactive parent is true here. An unassigned object gives false.
    const auto active = [](const GameObject* object) { return object && object->activeSelf(); };
    tutorial["hint"] = active(c->arrowsHint);
    // Where the sequence sends the hero: the marked place's box and the shop's circle.
    if (const Collider* marked = c->cleanMessageCollider) {
      // "position" below is the centre of this box, which differs from the object's own position
      // when the collider is offset.
      const Bounds box = marked->bounds();
      // Whether the player sees a marker there: anything drawn on it.
      std::vector<MeshRenderer*> drawn;
      marked->gameObject().GetComponentsInChildren(drawn);
      tutorial["markedPlace"] = {{"path", marked->gameObject().path()},
                                 {"position", Vec3(box.center())},
                                 {"min", Vec3(box.min)},
                                 {"max", Vec3(box.max)},
                                 {"marked", !drawn.empty()}};
    } else {
      tutorial["markedPlace"] = nullptr;
    }
    tutorial["shopPivot"] = Vec3(c->shopPivot);
    tutorial["shopRadius"] = StateDump::Number(c->shopTutorialActivateRadius);
    tutorial["bridgeCamera"] = active(c->firstBridgeHighlightCamera);
    tutorial["shopCamera"] = active(c->shopHighlightCamera);
  }
  // The emptiness test comes first because front() on an empty vector is undefined. A controller
  // without a bubble falls back to the first bubble in the scene, just as a missing controller
  // does; with no bubbles either, the result is null.
  const TutorialBubble* bubble = controllers.empty() || !controllers.front()->messageBubble
                                     ? (bubbles.empty() ? nullptr : bubbles.front())
                                     : controllers.front()->messageBubble;
  tutorial["bubble"] = BubbleOf(bubble);
  return tutorial;
}

}  // namespace

void RegisterTutorialComponents(ComponentRegistry& registry) {
  registry.Add<TutorialBubble>()
      .Field("showClip", &TutorialBubble::showClip)
      .Field("hideClip", &TutorialBubble::hideClip)
      .Field("animationPlayer", &TutorialBubble::animationPlayer)
      .Field("messageLabel", &TutorialBubble::messageLabel)
      .Field("showSound", &TutorialBubble::showSound)
      .Field("typingSound", &TutorialBubble::typingSound)
      .Field("typingSoundInterval", &TutorialBubble::typingSoundInterval)
      .Field("clickSound", &TutorialBubble::clickSound)
      .Method("InvokeClickEvent", [](TutorialBubble& b) { b.InvokeClickEvent(); });
  // Only the public setup members are bound. The progress of a run (step, isFirstLaunch,
  // canContinue) is private and stays out of the scene's fields.
  registry.Add<TutorialController>()
      .Field("messageBubble", &TutorialController::messageBubble)
      .Field("playerHero", &TutorialController::playerHero)
      .Field("arrowsHint", &TutorialController::arrowsHint)
      .Field("cleanMessageCollider", &TutorialController::cleanMessageCollider)
      .Field("trashHighlightParameterName", &TutorialController::trashHighlightParameterName)
      .Field("trashMaterial", &TutorialController::trashMaterial)
      .Field("trashHighlightColor", &TutorialController::trashHighlightColor)
      .Field("firstLevel", &TutorialController::firstLevel)
      .Field("firstLevelFinishEffect", &TutorialController::firstLevelFinishEffect)
      .Field("firstBridgeHighlightCamera", &TutorialController::firstBridgeHighlightCamera)
      .Field("shopPivot", &TutorialController::shopPivot)
      .Field("shopHighlightCamera", &TutorialController::shopHighlightCamera)
      .Field("shopTutorialActivateRadius", &TutorialController::shopTutorialActivateRadius);
}

void RegisterTutorialDumpSections(StateDump& dump) { dump.Set("tutorial", TutorialSection); }

}  // namespace shelter::game
