/*
 * Connects the junk's cleaning visuals to the scene format and to the state dump. One function
 * registers each component type with its fields under the names scene files use, and two of the
 * types also get a method callable by name. The other hands the dump two section functions, each
 * of which takes a scene, collects its components of one kind and returns a JSON array with an
 * object for each. The sections only read the components, through const pointers, so taking a dump
 * leaves the junk's state as it was.
 */
#include "game/junk/CleaningVisualComponents.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/junk/ChunkablyJunk.h"
#include "game/junk/DestructionAnimation.h"
#include "game/junk/GarbageJunkAnimation.h"
#include "game/junk/GrassJunkAnimation.h"
#include "game/junk/JunkWorkBar.h"
#include "game/junk/ShakeReactionEffect.h"

#include <vector>

namespace shelter::game {
namespace {

// Registers the fields that the concrete visuals inherit from JunkCleaningVisual, which is
// abstract and is not added itself. The dirt renderer's name is a parameter because grass scenes
// call it "GrassDirt" and the others "Dirt". Returning the same builder lets the caller chain the
// fields of its own kind.
template <class T>
ComponentType<T>& CommonFields(ComponentType<T>& type, const char* dirtRendererName) {
  return type.Field("DirtColorParameterName", &T::DirtColorParameterName)
      .Field(dirtRendererName, &T::dirtRenderer)
      .Field("CleaningEffect", &T::CleaningEffect)
      .Field("CleaningEffectPoint", &T::CleaningEffectPoint)
      .Field("ReactionEffect", &T::ReactionEffect);
}

// Describes one piece of a breakable junk. A piece that breaks away moves to the top of the scene,
// so its path changes; its place in the list is what stays the same. Only the x of the local scale
// is written, enough to follow a piece shrinking away: a scale of (0.5, 0.8, 0.5) gives 0.5.
StateDump::Json PieceEntry(const Rigidbody& piece) {
  StateDump::Json p = StateDump::Json::object();
  p["path"] = piece.gameObject().path();
  p["active"] = piece.gameObject().activeInHierarchy();
  p["attached"] = piece.isKinematic.get();
  p["position"] = StateDump::Vector(piece.transform().position());
  p["scale"] = StateDump::Number(piece.transform().localScale().x);
  return p;
}

// One entry per cleaning visual, in hierarchy order: what the player sees of the junk.
StateDump::Json VisualsSection(Scene& scene) {
  std::vector<JunkCleaningVisual*> all;
  scene.FindObjectsOfType(all, true);
  StateDump::Json list = StateDump::Json::array();
  for (const JunkCleaningVisual* visual : all) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = visual->gameObject().path();
    entry["type"] = visual->TypeName();
    const auto& dirt = visual->DirtMaterial();
    // Reads the property back from the visual's own material, so the entry holds what is rendered
    // rather than a value worked out again from the health. Without a material it is 0, the same
    // as for undamaged junk.
    entry["dirt"] = dirt ? StateDump::Json(StateDump::Number(dirt->GetFloat(visual->DirtColorParameterName)))
                         : StateDump::Json(0.0);
    entry["cleaningEffect"] = visual->ActiveCleaningEffect() != nullptr;
    entry["shaking"] = visual->ReactionEffect && visual->ReactionEffect->IsPlaying();
    // The kinds share no accessor for what their health drives, so each is told apart by a cast
    // and adds its own keys. A pivot that is not set leaves its key out, so a reader of the dump
    // must expect missing keys.
    if (const auto* grass = dynamic_cast<const GrassJunkAnimation*>(visual)) {
      if (grass->GrassPivot) entry["grassScale"] = StateDump::Vector(grass->GrassPivot->localScale());
      if (grass->LeavesPivot) entry["leavesScale"] = StateDump::Vector(grass->LeavesPivot->localScale());
    } else if (const auto* garbage = dynamic_cast<const GarbageJunkAnimation*>(visual)) {
      if (garbage->GarbagePivot) entry["garbageScale"] = StateDump::Vector(garbage->GarbagePivot->localScale());
    } else if (const auto* chunks = dynamic_cast<const ChunkablyJunk*>(visual);
               chunks && chunks->destructionAnimation) {
      const DestructionAnimation& d = *chunks->destructionAnimation;
      // Broken open means that the unbroken model exists and its renderer is off; a junk without
      // that renderer reports false.
      entry["brokenOpen"] = d.UnbrokenRenderer && !d.UnbrokenRenderer->enabled();
      StateDump::Json pieces = StateDump::Json::array();
      // Keeps the order of Parts, which is the breaking order, so the detached pieces come first
      // in the list.
      for (const Rigidbody* piece : d.Parts) pieces.push_back(PieceEntry(*piece));
      entry["pieces"] = std::move(pieces);
    }
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

void RegisterCleaningVisualComponents(ComponentRegistry& registry) {
  using Piece = DestructionAnimation::AnimationPieceTransform;
  // The element type of piecesInitialTransforms, a plain struct rather than a component, described
  // ahead of DestructionAnimation, whose field holds a list of them.
  registry.Struct<Piece>("AnimationPieceTransform")
      .Field("LocalPosition", &Piece::LocalPosition)
      .Field("LocalScale", &Piece::LocalScale)
      .Field("LocalRotation", &Piece::LocalRotation)
      .Field("PieceTransform", &Piece::PieceTransform)
      .Field("PieceBody", &Piece::PieceBody)
      .Field("Parent", &Piece::Parent);

  registry.Add<ShakeReactionEffect>()
      .Field("grassPivot", &ShakeReactionEffect::grassPivot)
      .Field("reactionDuration", &ShakeReactionEffect::reactionDuration)
      .Field("reactionStrength", &ShakeReactionEffect::reactionStrength)
      .Field("reactionVibrate", &ShakeReactionEffect::reactionVibrate)
      .Field("randomness", &ShakeReactionEffect::randomness)
      .Field("Interactable", &ShakeReactionEffect::Interactable)
      .Field("AffectStaticFlags", &ShakeReactionEffect::AffectStaticFlags)
      .Method("React", [](ShakeReactionEffect& effect) { effect.React(); });
  registry.Add<DestructionAnimation>()
      .Field("AutoDisableDetachedParts", &DestructionAnimation::AutoDisableDetachedParts)
      .Field("RandomForceFactor", &DestructionAnimation::RandomForceFactor)
      .Field("TorqueFactor", &DestructionAnimation::TorqueFactor)
      .Field("UnbrokenRenderer", &DestructionAnimation::UnbrokenRenderer)
      .Field("unbrokenCollider", &DestructionAnimation::unbrokenCollider)
      .Field("Parts", &DestructionAnimation::Parts)
      .Field("destructionCurve", &DestructionAnimation::destructionCurve)
      .Field("piecesInitialTransforms", &DestructionAnimation::piecesInitialTransforms)
      .Method("RecordPiecesInitialTransforms",
              [](DestructionAnimation& animation) { animation.RecordPiecesInitialTransforms(); });

  registry.Add<JunkWorkBar>()
      .Field("bar", &JunkWorkBar::bar)
      .Field("fill", &JunkWorkBar::fill)
      .Field("height", &JunkWorkBar::height);
  // The named variable gives CommonFields the lvalue its non-const reference parameter needs; the
  // same goes for garbage and chunks below.
  auto grass = registry.Add<GrassJunkAnimation>();
  CommonFields(grass, "GrassDirt")
      .Field("GrassPivot", &GrassJunkAnimation::GrassPivot)
      .Field("LeavesPivot", &GrassJunkAnimation::LeavesPivot);
  auto garbage = registry.Add<GarbageJunkAnimation>();
  CommonFields(garbage, "Dirt").Field("GarbagePivot", &GarbageJunkAnimation::GarbagePivot);
  auto chunks = registry.Add<ChunkablyJunk>();
  CommonFields(chunks, "Dirt").Field("destructionAnimation", &ChunkablyJunk::destructionAnimation);
}

// Every junk's work bar: whether it shows and how full it is.
StateDump::Json WorkBarsSection(Scene& scene) {
  std::vector<JunkWorkBar*> all;
  scene.FindObjectsOfType(all, true);
  StateDump::Json list = StateDump::Json::array();
  for (const JunkWorkBar* bar : all) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = bar->gameObject().path();
    entry["shown"] = bar->Shown();
    entry["filled"] = StateDump::Number(bar->Filled());
    // Without a bar object the component's own position stands in, so the entry has a position
    // either way.
    entry["position"] = StateDump::Vector(bar->bar ? bar->bar->transform().position() : bar->transform().position());
    list.push_back(std::move(entry));
  }
  return list;
}

// Passes the functions themselves, not their results: no scene is searched here, and a section's
// content comes from the scene it is later called with.
void RegisterCleaningVisualDumpSections(StateDump& dump) {
  dump.Set("junkVisuals", VisualsSection);
  dump.Set("workBars", WorkBarsSection);
}

}  // namespace shelter::game
