// Drawing the bundled shelter at 1280x720 into an offscreen framebuffer with the desktop
// renderer: time per frame (GL finished, so the software rasteriser's work is counted),
// draw calls and triangles per frame, and heap allocations per steady frame. The play row
// draws the shelter as a player sees it, in a window, against an empty clear-and-swap
// frame of the same window in the same run.
#include "support/AllocationCounter.h"
#include "support/PlayStart.h"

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
#include "engine/input/InputState.h"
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

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

double MedianMs(std::vector<double>& seconds) {
  if (seconds.empty()) return 0.0;
  const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  std::nth_element(seconds.begin(), middle, seconds.end());
  return *middle * 1e3;
}

// The bundled shelter past the first-run tutorial, the hero running to and fro, drawn whole
// (world, particles, HUD) into a shown window and swapped, against the same window only
// cleared and swapped; the two frames alternate, so both see the same load on the machine.
// The simulated frame between them is not timed. Iteration time is the play frame's; the
// counters give both medians, their ratio and the draw calls (the most of any frame).
void BM_RenderPlayAgainstEmptyFrame(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Warning);
  GlWindowOptions options;
  options.size = kSize;
  options.resizable = false;
  options.vsync = false;
  std::string error;
  const auto window = GlWindow::Open(options, error);
  auto renderer = window ? FrameRenderer::Create({}, error) : nullptr;
  if (!window || !renderer) {
    state.SkipWithError(("no GL 3.3 window: " + error).c_str());
    return;
  }
  const glm::ivec2 drawable = window->drawableSize();
  const auto data = std::filesystem::temp_directory_path() / "shelter-render-play-bench";
  std::filesystem::remove_all(data);
  bench::SeedPastTutorial(DefaultScenePath(), data.string());
  Application app;
  app.screenSize = glm::vec2(kSize);
  app.persistentDataPath = data.string();
  std::unique_ptr<SceneFile> file;
  Scene scene(app);
  game::OnProcessStart(scene);
  file = SceneFile::Load(SharedRegistry(), DefaultScenePath());
  StartMainScene(scene, [&] { file->Build(scene); });
  constexpr float kFrame = 1.f / 60.f;
  constexpr std::uint64_t kTurnFrames = 90;  // he turns round this often, so he stays in the yard
  InputState& input = scene.System<InputState>();
  std::uint64_t frame = 0;
  auto play = [&] {
    if (frame++ % kTurnFrames == 0) {
      const bool right = (frame / kTurnFrames) % 2 == 0;
      input.SetKey(Key::Right, right);
      input.SetKey(Key::Left, !right);
    }
    scene.Frame(kFrame);
  };
  for (int i = 0; i < 60; ++i) play();  // the first frames start the game
  RenderStats stats;
  for (int i = 0; i < 3; ++i) stats = renderer->Draw(scene, drawable, nullptr);  // uploads, warm-up
  glFinish();

  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
  std::vector<double> empty;
  std::vector<double> drawn;
  constexpr std::size_t kKept = 1 << 16;
  empty.reserve(kKept);
  drawn.reserve(kKept);
  std::uint32_t mostCalls = 0;
  std::uint64_t allocations = 0;
  bench::HeroWalk walk;
  walk.Start(scene);
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0.53f, 0.70f, 0.84f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    window->Swap();
    glFinish();
    const double emptySeconds = since(start);

    play();
    walk.Step();

    start = Clock::now();
    const std::uint64_t before = bench::AllocationCount();
    stats = renderer->Draw(scene, drawable, nullptr);
    allocations += bench::AllocationCount() - before;
    window->Swap();
    glFinish();
    const double drawnSeconds = since(start);
    state.SetIterationTime(drawnSeconds);
    mostCalls = std::max(mostCalls, stats.drawCalls);
    if (empty.size() < kKept) {
      empty.push_back(emptySeconds);
      drawn.push_back(drawnSeconds);
    }
  }
  const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  walk.Finish(state, kFrame, [&] { play(); });
  const double emptyMs = MedianMs(empty);
  const double drawnMs = MedianMs(drawn);
  state.counters["empty_ms"] = emptyMs;
  state.counters["frame_ms"] = drawnMs;
  state.counters["ratio"] = emptyMs > 0.0 ? drawnMs / emptyMs : 0.0;
  state.counters["draw_calls"] = mostCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.SetLabel(window->rendererName() + ", LP_NUM_THREADS=" + (threads ? threads : "unset"));
  renderer.reset();
  app.NotifyQuit();
  scene.UnloadMain();
}
BENCHMARK(BM_RenderPlayAgainstEmptyFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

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

int main(int argc, char** argv) { return shelter::bench::RunBenchmarks(argc, argv); }
