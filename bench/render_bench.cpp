// Drawing the bundled shelter at 1280x720 into an offscreen framebuffer with the desktop
// renderer: time per frame (GL finished, so the software rasteriser's work is counted),
// draw calls and triangles per frame, and heap allocations per steady frame.
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#ifdef SHELTER_HAS_DESKTOP
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/RenderTarget.h"
#include "app/desktop/Screenshot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneFile.h"
#include "game/root/GameStartup.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace shelter;
using namespace shelter::app;

constexpr glm::ivec2 kSize{1280, 720};

std::unique_ptr<GlWindow> OpenHidden(std::string& error) {
  GlWindowOptions options;
  options.size = kSize;
  options.hidden = true;
  options.resizable = false;
  options.vsync = false;
  options.allowOffscreenDriver = true;
  return GlWindow::Open(options, error);
}

// The floor the software rasteriser sets: clearing a 1280x720 colour and depth target.
void BM_ClearOnly(benchmark::State& state) {
  std::string error;
  const auto window = OpenHidden(error);
  RenderTarget target;
  if (!window || !target.Resize(kSize)) {
    state.SkipWithError(("no GL 3.3 context: " + error).c_str());
    return;
  }
  target.Bind();
  glViewport(0, 0, kSize.x, kSize.y);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
  }
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderShelter(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Warning);
  std::string error;
  const auto window = OpenHidden(error);
  if (!window) {
    state.SkipWithError(("no GL 3.3 context: " + error).c_str());
    return;
  }
  auto renderer = FrameRenderer::Create({}, error);
  RenderTarget target;
  if (!renderer || !target.Resize(kSize)) {
    state.SkipWithError(("the renderer cannot start: " + error).c_str());
    return;
  }

  Application app;
  app.screenSize = glm::vec2(kSize);
  // The scene saves when it is torn down: into a folder of its own, not the working one.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "shelter-render-bench";
  std::filesystem::create_directories(data);
  app.persistentDataPath = data.string();
  std::unique_ptr<SceneFile> file;  // its templates outlive the scene's objects
  Scene scene(app);
  game::OnProcessStart(scene);
  file = SceneFile::Load(SharedRegistry(), DefaultScenePath());
  StartMainScene(scene, [&] { file->Build(scene); });
  for (int i = 0; i < 10; ++i) scene.Frame(1.f / 60.f);

  target.Bind();
  RenderStats stats;
  for (int i = 0; i < 3; ++i) stats = renderer->Draw(scene, kSize, nullptr);  // uploads, warm-up
  glFinish();
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    stats = renderer->Draw(scene, kSize, nullptr);
    glFinish();
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.SetLabel(window->rendererName());
  renderer.reset();
  scene.UnloadMain();
}
BENCHMARK(BM_RenderShelter)->Unit(benchmark::kMillisecond)->UseRealTime();

// A shelter-sized stand-in built in code, for a figure that does not depend on how far the
// bundled scene has been filled: a ground, 400 junk pieces of four shapes each with a
// material of its own (dirt, some see-through overlays, some outlined), a particle burst
// and a HUD of panels and labels with resource sprites.
void BuildStandIn(Scene& scene) {
  auto ground = std::make_shared<Material>();
  ground->SetColor(Color(0.42f, 0.62f, 0.30f));
  scene.CreateObject("Ground").AddComponent<MeshRenderer>(Mesh::Box({60.f, 0.2f, 60.f}), ground);
  const std::shared_ptr<const Mesh> shapes[] = {Mesh::Box(), Mesh::Sphere(), Mesh::Cylinder(), Mesh::Cone()};
  for (int i = 0; i < 400; ++i) {
    GameObject& junk = scene.CreateObject("Junk");
    junk.transform().SetPosition({static_cast<float>(i % 20) * 1.5f - 14.f, 0.5f, static_cast<float>(i / 20) * 1.5f - 10.f});
    auto material = std::make_shared<Material>();
    material->SetColor(Color(0.3f + 0.03f * static_cast<float>(i % 20), 0.4f, 0.5f));
    material->SetFloat(Material::kDirtAmount, static_cast<float>(i % 5) * 0.2f);
    auto& renderer = junk.AddComponent<MeshRenderer>(shapes[i % 4], material);
    if (i % 13 == 0) {
      auto overlay = std::make_shared<Material>();
      overlay->SetFloat(Material::kTransparency, 0.5f);
      renderer.SetSharedMaterials({material, overlay});
    }
    if (i % 10 == 0) junk.AddComponent<Outline>();
  }
  GameObject& sparks = scene.CreateObject("Sparks");
  sparks.transform().SetPosition({0.f, 1.f, 0.f});
  auto& effect = sparks.AddComponent<ParticleEffect>();
  effect.rateOverTime = 200.f;
  effect.startSize = 0.3f;

  GameObject& canvas = scene.CreateObject("HUD");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < 8; ++i) {
    GameObject& panel = scene.CreateObject("Panel", &canvas);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.anchoredPosition = {-500.f + 140.f * static_cast<float>(i), 310.f};
    rect.sizeDelta = {130.f, 60.f};
    panel.AddComponent<Image>().color = Color(0.f, 0.f, 0.f, 0.4f);
    GameObject& text = scene.CreateObject("Label", &panel);
    auto& textRect = text.AddComponent<RectTransform>();
    textRect.sizeDelta = {130.f, 60.f};
    text.AddComponent<Label>().text = fmt::format("<sprite={}> {}", i, 100 * i);
  }
}

void BM_RenderStandIn(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Warning);
  std::string error;
  const auto window = OpenHidden(error);
  auto renderer = window ? FrameRenderer::Create({}, error) : nullptr;
  RenderTarget target;
  if (!window || !renderer || !target.Resize(kSize)) {
    state.SkipWithError(("no GL 3.3 context: " + error).c_str());
    return;
  }
  Application app;
  app.screenSize = glm::vec2(kSize);
  Scene scene(app);
  BuildStandIn(scene);
  for (int i = 0; i < 30; ++i) scene.Frame(1.f / 60.f);
  // The game's camera: up and behind, looking down on the yard (view space looks down -Z).
  const glm::mat4 view = glm::lookAt(glm::vec3(0.f, 14.f, -16.f), glm::vec3(0.f, 0.f, 2.f), glm::vec3(0.f, 1.f, 0.f)) *
                         glm::scale(glm::mat4(1.f), glm::vec3(-1.f, 1.f, 1.f));
  const glm::mat4 projection = glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.3f, 200.f);

  target.Bind();
  RenderStats stats;
  for (int i = 0; i < 3; ++i) stats = renderer->Draw(scene, kSize, view, projection, nullptr);
  glFinish();
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    stats = renderer->Draw(scene, kSize, view, projection, nullptr);
    glFinish();
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  if (std::getenv("SHELTER_BENCH_SHOT")) {
    std::vector<std::uint8_t> pixels;
    target.ReadPixels(pixels);
    Screenshot::WritePng(std::getenv("SHELTER_BENCH_SHOT"), kSize, pixels);
  }
  renderer.reset();
  scene.UnloadMain();
}
BENCHMARK(BM_RenderStandIn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#else

namespace {
void BM_RenderShelter(benchmark::State& state) {
  state.SkipWithError("this build has no desktop renderer (SHELTER_APP is off)");
}
BENCHMARK(BM_RenderShelter);
}  // namespace

#endif

BENCHMARK_MAIN();
