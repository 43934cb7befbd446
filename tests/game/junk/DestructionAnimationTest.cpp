/*
 * Checks how DestructionAnimation swaps an unbroken model for loose pieces as the factor given to
 * UpdateStay falls, and what brings the model back. Each test builds a BreakableCrate, drives it
 * with UpdateStay and, where time matters, steps the scene in frames of 0.02 s. The results are
 * read from the pieces' bodies and transforms, from the unbroken renderer and collider, and from
 * detachedOrder, which a callback fills as pieces break away. A body that is no longer kinematic
 * counts as detached throughout.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/junk/DestructionAnimation.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

// A crate of `pieces` pieces spaced well apart (so they do not knock each other about),
// floating without gravity in an empty world, rest poses recorded.
class BreakableCrate {
 public:
  // The whole crate is wired between SuspendLifecycle and ResumeLifecycle, so the animation wakes
  // with its renderer, collider, settings and piece list already set. Callers that change a
  // setting later, such as RandomForceFactor, must do so before the UpdateStay call it should
  // affect.
  explicit BreakableCrate(int pieces = 10, bool autoDisable = false) : scene(app) {
    GameObject& root = scene.CreateObject("Crate");
    root.transform().SetPosition({0.f, 1.f, 0.f});
    scene.SuspendLifecycle();
    GameObject& unbroken = scene.CreateObject("Unbroken", &root);
    renderer = &unbroken.AddComponent<MeshRenderer>();
    collider = &unbroken.AddComponent<BoxCollider>();
    holder = &scene.CreateObject("Pieces", &root);
    animation = &root.AddComponent<DestructionAnimation>();
    animation->UnbrokenRenderer = renderer;
    animation->unbrokenCollider = collider;
    animation->AutoDisableDetachedParts = autoDisable;
    for (int i = 0; i < pieces; ++i) {
      GameObject& piece = scene.CreateObject("Piece " + std::to_string(i), holder);
      // The root stands at height 1 and the holder adds no offset, so piece i rests at world (3i,
      // 1, 0): piece 2, for example, at (6, 1, 0). The detach test relies on these numbers.
      piece.transform().SetLocalPosition({3.f * static_cast<float>(i), 0.f, 0.f});
      piece.transform().SetLocalScale(glm::vec3(0.5f));
      piece.AddComponent<BoxCollider>();
      auto& body = piece.AddComponent<Rigidbody>();
      // Pieces start kinematic, which is also how Detached() tells an attached piece from a free
      // one.
      body.isKinematic = true;
      body.useGravity = false;
      animation->Parts.push_back(&body);
    }
    // Has to follow the loop: the poses recorded here are the ones a later enable restores, so
    // every piece must already be listed and placed.
    animation->RecordPiecesInitialTransforms();
    scene.ResumeLifecycle();
    // The callback captures this, so a crate must stay where it was constructed; a copy or a move
    // would leave it writing to the old object.
    animation->OnPartDetached.Add(CallbackKey::Tag(this), [this](Rigidbody* body) { detachedOrder.push_back(body); });
    Frame();
  }

  void Frame(float dt = 0.02f) { scene.Frame(dt); }
  void Seconds(float s) {
    // The small tolerance absorbs the rounding that builds up in t. Seconds(0.2f) runs ten frames;
    // without it, a sum landing just under 0.2 would add an eleventh.
    for (float t = 0.f; t < s - 1e-4f; t += 0.02f) Frame();
  }
  int Detached() const {
    int n = 0;
    for (const Rigidbody* piece : animation->Parts) n += piece->isKinematic ? 0 : 1;
    return n;
  }
  Rigidbody& Part(int i) const { return *animation->Parts[static_cast<std::size_t>(i)]; }
  // Goes through the enable path again, which is what cancels pending shrinks and returns pieces
  // to their recorded poses.
  void Reenable() {
    animation->SetEnabled(false);
    animation->SetEnabled(true);
  }

  // Members are initialised in declaration order and the scene is built from app, so app must stay
  // above it.
  Application app;
  Scene scene;
  MeshRenderer* renderer = nullptr;
  BoxCollider* collider = nullptr;
  GameObject* holder = nullptr;
  DestructionAnimation* animation = nullptr;
  std::vector<Rigidbody*> detachedOrder;
};

TEST(DestructionAnimationTest, AtRestThePiecesAreOffAndTheUnbrokenModelShows) {
  BreakableCrate crate;
  EXPECT_EQ(crate.animation->FragmentsCount(), 10);
  EXPECT_TRUE(crate.renderer->enabled());
  for (const Rigidbody* piece : crate.animation->Parts) EXPECT_FALSE(piece->gameObject().activeSelf());
}

struct CountCase {
  const char* name;
  float factor;
  int detached;
};

class DetachCountTest : public ::testing::TestWithParam<CountCase> {};

// One UpdateStay call from rest must free a prefix of the list. With factor 0.5, pieces 0 to 4
// lose their parent and stop being kinematic, while 5 to 9 stay attached.
TEST_P(DetachCountTest, PiecesBreakAwayInListOrderByTheCurve) {
  const CountCase& c = GetParam();
  BreakableCrate crate;
  crate.animation->UpdateStay(c.factor);
  EXPECT_EQ(crate.Detached(), c.detached);
  // Fatal on purpose, since the loop below indexes detachedOrder up to this count.
  ASSERT_EQ(crate.detachedOrder.size(), static_cast<std::size_t>(c.detached));
  for (int i = 0; i < 10; ++i) {
    Rigidbody& piece = crate.Part(i);
    const bool away = i < c.detached;
    EXPECT_EQ(!piece.isKinematic, away) << i;
    EXPECT_EQ(piece.transform().parent() == nullptr, away) << i;
    EXPECT_EQ(piece.gameObject().hideInListing, away) << i;
    // Attached pieces are switched on as well, because together they stand in for the hidden
    // model.
    EXPECT_TRUE(piece.gameObject().activeSelf()) << i;
    if (away) {
      EXPECT_EQ(crate.detachedOrder[static_cast<std::size_t>(i)], &piece);
      // Set free keeping its world pose.
      EXPECT_EQ(piece.transform().position(), glm::vec3(3.f * static_cast<float>(i), 1.f, 0.f));
      EXPECT_EQ(piece.transform().localScale(), glm::vec3(0.5f));
    }
  }
  // Holds even for factor 0.95, where no piece breaks away: any factor below 1 in these cases
  // hides the model and turns its collider into a trigger.
  EXPECT_FALSE(crate.renderer->enabled());
  EXPECT_TRUE(crate.collider->isTrigger);
}

// (1 - factor) × 10 rounded with halves to the even neighbour: 2.5 gives 2, 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(DefaultCurve, DetachCountTest,
                         ::testing::Values(CountCase{"Half", 0.5f, 5}, CountCase{"ProductTwoAndAHalf", 0.75f, 2},
                                           CountCase{"ProductThreeAndAHalf", 0.65f, 4},
                                           CountCase{"ProductHalfGivesNone", 0.95f, 0},
                                           CountCase{"Cleared", 0.f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestructionAnimationTest, TheSameOrARisingValueDetachesAndReattachesNothing) {
  BreakableCrate crate;
  crate.animation->UpdateStay(0.6f);
  ASSERT_EQ(crate.detachedOrder.size(), 4u);
  crate.animation->UpdateStay(0.6f);
  EXPECT_EQ(crate.detachedOrder.size(), 4u);
  crate.animation->UpdateStay(0.9f);
  EXPECT_EQ(crate.detachedOrder.size(), 4u);
  EXPECT_EQ(crate.Detached(), 4);
  crate.animation->UpdateStay(0.5f);
  EXPECT_EQ(crate.detachedOrder.size(), 5u);
}

TEST(DestructionAnimationTest, FactorOneAfterBreakingShowsTheModelAndSwitchesEveryPieceOffWhereItIs) {
  BreakableCrate crate;
  crate.animation->UpdateStay(0.8f);
  crate.Seconds(0.2f);  // the two free pieces fly
  const glm::vec3 flown = crate.Part(0).transform().position();
  // Makes sure the piece really moved; otherwise the later check that it stays where it flew would
  // prove nothing.
  ASSERT_GT(glm::distance(flown, glm::vec3(0.f, 1.f, 0.f)), 0.05f);

  crate.animation->UpdateStay(1.f);
  EXPECT_TRUE(crate.renderer->enabled());
  EXPECT_FALSE(crate.collider->isTrigger);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(crate.Part(i).gameObject().activeSelf()) << i;
  // A factor of 1 changes only what is shown. Freed pieces keep their flown position, missing
  // parent and non-kinematic body; restoring those is left to enabling.
  EXPECT_EQ(crate.Part(0).transform().position(), flown);
  EXPECT_EQ(crate.Part(0).transform().parent(), nullptr);
  EXPECT_FALSE(crate.Part(0).isKinematic);
  EXPECT_EQ(crate.Part(2).transform().parent(), &crate.holder->transform());
}

TEST(DestructionAnimationTest, ADetachedPieceIsThrownOutwardAndSpun) {
  BreakableCrate crate;
  crate.animation->RandomForceFactor = 3.f;
  crate.animation->UpdateStay(0.9f);
  crate.Frame();
  const Rigidbody& piece = crate.Part(0);
  // An impulse of (0, 0.5, 1) turned about the vertical, times 3, on a body of mass 1.
  const glm::vec3 v = piece.velocity();
  // The turn about the vertical is not known here, so only the horizontal length is compared: 1
  // times 3 is 3. The turn leaves the upward part alone, giving 0.5 times 3, or 1.5.
  EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), 3.f, 1e-3f);
  EXPECT_NEAR(v.y, 1.5f, 1e-3f);
  EXPECT_GT(glm::length(piece.angularVelocity()), 0.1f);
  EXPECT_EQ(glm::length(crate.Part(1).velocity()), 0.f);
}

// Samples the one freed piece at 1.9 s, still at full size, and at 2.6 s, when it is either gone
// at scale zero or, without the setting, unchanged.
TEST(DestructionAnimationTest, DetachedPiecesShrinkAwayAfterTwoAndAHalfSecondsOnlyWhenSet) {
  for (const bool autoDisable : {true, false}) {
    SCOPED_TRACE(autoDisable);
    BreakableCrate crate(10, autoDisable);
    crate.animation->UpdateStay(0.9f);
    const GameObject& piece = crate.Part(0).gameObject();
    crate.Seconds(1.9f);
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_EQ(piece.transform().localScale().x, 0.5f);  // the delay runs
    crate.Seconds(0.7f);
    EXPECT_EQ(piece.activeSelf(), !autoDisable);
    EXPECT_EQ(piece.transform().localScale().x, autoDisable ? 0.f : 0.5f);
    EXPECT_TRUE(crate.Part(1).gameObject().activeSelf());  // still attached
  }
}

TEST(DestructionAnimationTest, EnablingDuringAPendingShrinkCancelsItAndPutsThePieceBackAtRest) {
  BreakableCrate crate(10, true);
  crate.animation->UpdateStay(0.8f);
  crate.Seconds(1.f);
  ASSERT_EQ(crate.animation->PendingShrinks(), 2u);
  crate.Reenable();
  EXPECT_EQ(crate.animation->PendingShrinks(), 0u);
  for (int i = 0; i < 2; ++i) {
    const Rigidbody& piece = crate.Part(i);
    EXPECT_TRUE(piece.isKinematic);
    EXPECT_FALSE(piece.gameObject().activeSelf());
    EXPECT_FALSE(piece.gameObject().hideInListing);
    EXPECT_EQ(piece.transform().parent(), &crate.holder->transform());
    EXPECT_EQ(piece.transform().localPosition(), glm::vec3(3.f * static_cast<float>(i), 0.f, 0.f));
    EXPECT_EQ(piece.transform().localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  // Brings the time since the break to 3 s, beyond the 2.6 s by which an uncancelled shrink has
  // finished.
  crate.Seconds(2.f);  // the cancelled shrink does not touch the piece
  EXPECT_EQ(crate.Part(0).transform().localScale(), glm::vec3(0.5f));
  // The unbroken model is left as it was until a factor of 1 comes.
  EXPECT_FALSE(crate.renderer->enabled());
  // The same factor as before frees two pieces again, which shows that enabling also forgot how
  // many had already gone.
  crate.animation->UpdateStay(0.8f);  // broken again: the pieces break away afresh
  EXPECT_EQ(crate.Detached(), 2);
}

}  // namespace
}  // namespace shelter::game
