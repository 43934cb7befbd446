// The world pass drawn for real into an offscreen framebuffer: copies of a mesh share one
// instanced call and still draw the picture that one call per copy draws, see-through
// copies included. Skipped when no GL 3.3 context can be had.
#include "TestWindow.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/RenderTarget.h"
#include "app/desktop/SceneRenderer.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace shelter::app {
namespace {

constexpr glm::ivec2 kSize{640, 360};

class SceneRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = testing::OpenTestWindow(kSize, error);
    if (!window) GTEST_SKIP() << "no GL 3.3 context: " << error;
    ASSERT_TRUE(renderer.Init(error)) << error;
    ASSERT_TRUE(target.Resize(kSize));
  }
  void TearDown() override {
    if (window) scene.UnloadMain();
  }

  GameObject& Add(const std::shared_ptr<const Mesh>& mesh, glm::vec3 at, const Color& color, float dirt = 0.f,
                  float transparency = 0.f) {
    GameObject& o = scene.CreateObject("Piece");
    o.transform().SetPosition(at);
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    material->SetFloat(Material::kDirtAmount, dirt);
    material->SetFloat(Material::kTransparency, transparency);
    o.AddComponent<MeshRenderer>(mesh, material);
    return o;
  }

  // The game's kind of camera: up and behind, looking down on the yard, through the
  // engine's mirrored view.
  RenderStats Render(bool instancing, bool levels = true) {
    scene.Frame(1.f / 60.f);
    const glm::mat4 view =
        glm::lookAt(glm::vec3(0.f, 9.f, -12.f), glm::vec3(0.f, 0.f, 0.f), glm::vec3(0.f, 1.f, 0.f)) *
        glm::scale(glm::mat4(1.f), glm::vec3(-1.f, 1.f, 1.f));
    const glm::mat4 projection = glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.3f, 100.f);
    target.Bind();
    glViewport(0, 0, kSize.x, kSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.SetInstancing(instancing);
    renderer.SetLevelsOfDetail(levels);
    RenderStats stats;
    renderer.Draw(scene, view, projection, kSize, stats);
    target.ReadPixels(pixels);
    return stats;
  }
  std::size_t ItemsDrawn() const {
    const DrawLists& lists = renderer.lastLists();
    return lists.opaque.size() + lists.outlines.size() + lists.transparent.size();
  }
  std::set<std::uint32_t> Colours() const {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
      colours.insert(pixels[i] | (pixels[i + 1] << 8) | (pixels[i + 2] << 16));
    return colours;
  }
  std::size_t LitPixels() const {
    std::size_t lit = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) lit += (pixels[i] | pixels[i + 1] | pixels[i + 2]) != 0;
    return lit;
  }

  std::unique_ptr<GlWindow> window;
  SceneRenderer renderer;
  RenderTarget target;
  Application app;
  Scene scene{app};
  std::vector<std::uint8_t> pixels;
};

TEST_F(SceneRendererTest, CopiesOfOneMeshWithMaterialsOfTheirOwnAreOneCall) {
  const auto box = Mesh::Box();
  const std::uint64_t boxTriangles = box->indices.size() / 3;
  int added = 0;
  for (const int copies : {1, 2, 40, 300}) {
    for (; added < copies; ++added) {
      const float x = static_cast<float>(added % 20) - 9.5f;
      const float z = static_cast<float>(added / 20) * 1.2f - 6.f;
      Add(box, {x, 0.f, z}, Color(0.2f + 0.04f * static_cast<float>(added % 20), 0.5f, 0.3f),
          static_cast<float>(added % 5) * 0.2f);
    }
    const RenderStats stats = Render(true);
    ASSERT_EQ(ItemsDrawn(), static_cast<std::size_t>(copies)) << "every copy is in view";
    EXPECT_EQ(stats.drawCalls, 1u) << copies << " copies";
    EXPECT_EQ(stats.triangles, boxTriangles * static_cast<std::uint64_t>(copies));
    EXPECT_GT(LitPixels(), static_cast<std::size_t>(copies) * 20u) << "the copies show";
  }
}

// Shapes mixed in one yard, turned and scaled, dirty, glowing, outlined and see-through in
// overlapping rows: the batched frame is the frame of one call per copy, pixel for pixel.
TEST_F(SceneRendererTest, BatchedFrameDrawsThePictureOfOneCallPerCopy) {
  const std::shared_ptr<const Mesh> shapes[] = {Mesh::Box(), Mesh::Sphere(), Mesh::Cylinder()};
  for (int i = 0; i < 90; ++i) {
    const float x = static_cast<float>(i % 15) * 1.1f - 7.7f;
    const float z = static_cast<float>(i / 15) * 1.3f - 4.f;
    const bool seeThrough = i % 4 == 1;
    GameObject& o = Add(shapes[i % 3], {x, 0.3f * static_cast<float>(i % 2), z},
                        Color(0.9f - 0.008f * static_cast<float>(i), 0.2f + 0.007f * static_cast<float>(i), 0.4f),
                        static_cast<float>(i % 3) * 0.3f, seeThrough ? 0.55f : 0.f);
    o.transform().SetRotation(glm::angleAxis(0.1f * static_cast<float>(i), glm::vec3(0.f, 1.f, 0.f)));
    o.transform().SetLocalScale(glm::vec3(0.6f + 0.05f * static_cast<float>(i % 7)));
    if (i % 9 == 0) o.AddComponent<Outline>();
    if (i % 11 == 0) {
      auto glow = std::make_shared<Material>(*o.GetComponent<MeshRenderer>()->sharedMaterials().front());
      glow->EnableKeyword(Material::kEmissionKeyword);
      glow->SetColor(Material::kEmissionColor, Color(0.3f, 0.2f, 0.f));
      o.GetComponent<MeshRenderer>()->SetSharedMaterials({glow});
    }
  }
  const RenderStats batched = Render(true);
  const std::vector<std::uint8_t> batchedPixels = pixels;
  const std::size_t items = ItemsDrawn();
  const RenderStats single = Render(false);

  ASSERT_FALSE(renderer.lastLists().transparent.empty());
  ASSERT_FALSE(renderer.lastLists().outlines.empty());
  EXPECT_EQ(single.drawCalls, items);
  EXPECT_LT(batched.drawCalls, single.drawCalls);
  EXPECT_EQ(batched.triangles, single.triangles);
  EXPECT_GT(Colours().size(), 50u) << "lit, dirty and blended shades, not a flat frame";
  ASSERT_EQ(batchedPixels.size(), pixels.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) differing += batchedPixels[i] != pixels[i];
  EXPECT_EQ(differing, 0u);
}

// See-through copies share a call only with their neighbours in back-to-front order: a
// sphere between two boxes splits them.
TEST_F(SceneRendererTest, SeeThroughCopiesShareACallOnlyWhenNeighboursInDepth) {
  struct Case {
    const char* name;
    bool sphereInMiddle;
    std::uint32_t calls;
  };
  for (const Case& c : {Case{"box, sphere, box", true, 3u}, Case{"box, box, sphere", false, 2u}}) {
    SCOPED_TRACE(c.name);
    scene.UnloadMain();
    const auto box = Mesh::Box();
    const auto sphere = Mesh::Sphere();
    // Along the view, far to near, overlapping on the screen.
    Add(box, {0.f, 0.f, 3.f}, Color(0.9f, 0.1f, 0.1f), 0.f, 0.5f);
    Add(c.sphereInMiddle ? sphere : box, {0.f, 0.6f, 1.5f}, Color(0.1f, 0.9f, 0.1f), 0.f, 0.5f);
    Add(c.sphereInMiddle ? box : sphere, {0.f, 1.2f, 0.f}, Color(0.1f, 0.1f, 0.9f), 0.f, 0.5f);
    const RenderStats batched = Render(true);
    ASSERT_EQ(renderer.lastLists().transparent.size(), 3u);
    EXPECT_EQ(batched.drawCalls, c.calls);
    const std::vector<std::uint8_t> batchedPixels = pixels;
    Render(false);
    EXPECT_EQ(batchedPixels, pixels);
    EXPECT_GT(LitPixels(), 300u) << "the three show";
  }
}

// Rows of spheres and capsules from the front of the yard to far behind it: drawn at their
// levels of detail they cost a fraction of the triangles and draw the picture the authored
// meshes draw but for a rim pixel here and there.
TEST_F(SceneRendererTest, CoarserLevelsOfSmallRoundShapesKeepThePicture) {
  const std::shared_ptr<const Mesh> shapes[] = {Mesh::Sphere(0.35f), Mesh::Capsule(0.2f, 0.9f), Mesh::Sphere(0.08f)};
  for (int i = 0; i < 60; ++i) {
    const float x = static_cast<float>(i % 10) * 1.4f - 6.3f;
    const float z = static_cast<float>(i / 10) * 4.f - 2.f;
    Add(shapes[i % 3], {x, 0.3f, z}, Color(0.8f - 0.01f * static_cast<float>(i), 0.3f, 0.2f + 0.01f * static_cast<float>(i)));
  }
  const RenderStats coarse = Render(true, true);
  const std::vector<std::uint8_t> coarsePixels = pixels;
  std::set<const Mesh*> levels;
  for (const DrawItem& item : renderer.lastLists().opaque) levels.insert(item.mesh);
  const RenderStats authored = Render(true, false);

  EXPECT_GE(levels.size(), 4u) << "near and far copies take different levels";
  EXPECT_LT(coarse.triangles * 2, authored.triangles);
  EXPECT_LE(coarse.drawCalls, 3u * 4u);
  const std::size_t lit = LitPixels();
  ASSERT_GT(lit, 3000u) << "the shapes show";
  // Only rims move: a pixel on the edge of a shape a few pixels across may fall in or out,
  // and inside, the shading is the same but for a shade or two.
  std::size_t rim = 0;
  std::size_t shade = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const bool inCoarse = (coarsePixels[i] | coarsePixels[i + 1] | coarsePixels[i + 2]) != 0;
    const bool inAuthored = (pixels[i] | pixels[i + 1] | pixels[i + 2]) != 0;
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(coarsePixels[i + c]) - int(pixels[i + c])));
    rim += inCoarse != inAuthored;
    shade += inCoarse && inAuthored && most > 24;
  }
  EXPECT_LT(rim * 10, lit) << rim << " of " << lit << " pixels fall in or out (under 10% wanted)";
  EXPECT_LT(shade * 50, lit) << shade << " of " << lit << " pixels change their shade (under 2% wanted)";
}

}  // namespace
}  // namespace shelter::app
