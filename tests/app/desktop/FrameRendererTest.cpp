// Frames drawn for real into an offscreen framebuffer: the world, the UI and Chinese
// text as glyphs. Skipped when no GL 3.3 context can be had.
#include "app/desktop/FontSet.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/RenderTarget.h"
#include "app/desktop/Screenshot.h"
#include "TestCamera.h"
#include "TestWindow.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace shelter::app {
namespace {

constexpr glm::ivec2 kSize{640, 360};

class FrameRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = testing::OpenTestWindow(kSize, error);
    if (!window) GTEST_SKIP() << "no GL 3.3 context: " << error;
    renderer = FrameRenderer::Create({"级别"}, error);
    ASSERT_NE(renderer, nullptr) << error;
    ASSERT_TRUE(target.Resize(kSize));
    app.screenSize = glm::vec2(kSize);
  }
  void TearDown() override {
    renderer.reset();
    if (window) scene.UnloadMain();
  }

  RectTransform& AddUi(const char* name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject& o = scene.CreateObject(name, parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
  }
  GameObject& AddCanvas() {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    return canvas;
  }
  Label& AddLabel(GameObject& canvas, const char* name, glm::vec2 position, const char* text) {
    RectTransform& rect = AddUi(name, &canvas, position, {200.f, 80.f});
    Label& label = rect.gameObject().AddComponent<Label>();
    label.text = text;
    label.fontSize = 48.f;
    label.color = Color::Black();
    return label;
  }

  void Render() {
    scene.Frame(1.f / 60.f);
    target.Bind();
    renderer->Draw(scene, kSize, nullptr);
    target.ReadPixels(pixels);
  }
  // A pixel by engine screen point (bottom-left origin, as GL reads them).
  std::uint32_t Pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * kSize.x + static_cast<std::size_t>(x)) * 4;
    return pixels[i] | (pixels[i + 1] << 8) | (pixels[i + 2] << 16);
  }
  // The dark pixels of a box, as a set of offsets from its corner.
  std::set<int> Ink(int x0, int y0, int w, int h) const {
    std::set<int> ink;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((Pixel(x0 + x, y0 + y) & 0xFF) < 96) ink.insert(y * w + x);
    return ink;
  }
  void Save(const char* name) const {
    const auto path = std::filesystem::temp_directory_path() / name;
    Screenshot::WritePng(path.string(), kSize, pixels);
  }

  std::unique_ptr<GlWindow> window;
  std::unique_ptr<FrameRenderer> renderer;
  RenderTarget target;
  Application app;
  Scene scene{app};
  std::vector<std::uint8_t> pixels;
};

TEST_F(FrameRendererTest, ChineseTextIsDrawnAsGlyphsNotBoxes) {
  if (!renderer->fonts().hasCjk()) GTEST_SKIP() << "no CJK font installed";
  GameObject& canvas = AddCanvas();
  // Centred labels: the two characters land in the same place of their own boxes.
  AddLabel(canvas, "Left", {-160.f, 0.f}, "级");
  AddLabel(canvas, "Right", {160.f, 0.f}, "别");
  AddLabel(canvas, "Level", {0.f, -120.f}, "级别 1");
  Render();
  Save("shelter_desktop_cjk.png");
  const int cx = kSize.x / 2;
  const int cy = kSize.y / 2;
  const std::set<int> left = Ink(cx - 160 - 40, cy - 40, 80, 80);
  const std::set<int> right = Ink(cx + 160 - 40, cy - 40, 80, 80);
  EXPECT_GT(left.size(), 100u);
  EXPECT_GT(right.size(), 100u);
  // A missing glyph draws the same fallback shape for both characters.
  EXPECT_NE(left, right);
}

// A notice for the player (a save that keeps failing) shows over the frame for the frames
// it was given, then goes.
TEST_F(FrameRendererTest, ANoticeShowsForItsFramesThenGoes) {
  renderer->ShowNotice("级别", 2);
  const int x = kSize.x / 2;
  // Just inside the band's top edge, a fifth of the screen down (GL rows run up).
  const int y = kSize.y - static_cast<int>(kSize.y * 0.2f) - 2;
  for (int frame = 0; frame < 2; ++frame) {
    Render();
    EXPECT_LT(Pixel(x, y) & 0xFF, 96u) << "the dark band, frame " << frame;
  }
  EXPECT_FALSE(renderer->ShowsNotice());
  Render();
  EXPECT_GT(Pixel(x, y) & 0xFF, 96u) << "the clear colour again";
}

TEST_F(FrameRendererTest, WorldAndUiShowInTheFrame) {
  testing::AddMainCamera(scene, {0.f, 6.f, -8.f}, {0.f, 0.f, 0.f});
  auto red = std::make_shared<Material>();
  red->SetColor(Color(0.9f, 0.1f, 0.1f));
  scene.CreateObject("Box").AddComponent<MeshRenderer>(Mesh::Box({2.f, 2.f, 2.f}), red);
  GameObject& canvas = AddCanvas();
  RectTransform& panel = AddUi("Panel", &canvas, {-220.f, 120.f}, {100.f, 60.f});
  panel.gameObject().AddComponent<Image>().color = Color(0.1f, 0.9f, 0.1f);
  Render();
  Save("shelter_desktop_world.png");
  const std::uint32_t centre = Pixel(kSize.x / 2, kSize.y / 2);
  EXPECT_GT(centre & 0xFF, (centre >> 8) & 0xFF) << "the red box, lit, in the middle";
  const std::uint32_t panelPixel = Pixel(kSize.x / 2 - 220, kSize.y / 2 + 120);
  EXPECT_EQ(panelPixel & 0xFF00, 0xE600u) << "the green panel";
  const std::uint32_t sky = Pixel(2, kSize.y - 2);
  EXPECT_NE(sky, centre);
  EXPECT_NE(sky, panelPixel);
}

TEST_F(FrameRendererTest, FilledImageCoversOnlyItsShare) {
  GameObject& canvas = AddCanvas();
  RectTransform& bar = AddUi("Bar", &canvas, {0.f, 0.f}, {200.f, 40.f});
  Image& image = bar.gameObject().AddComponent<Image>();
  image.color = Color::Black();
  image.type = ImageType::Filled;
  image.SetFillAmount(0.25f);
  Render();
  const int y = kSize.y / 2;
  EXPECT_EQ(Pixel(kSize.x / 2 - 90, y), 0u) << "inside the first quarter";
  EXPECT_NE(Pixel(kSize.x / 2 + 50, y), 0u) << "beyond the fill";
}

}  // namespace
}  // namespace shelter::app
