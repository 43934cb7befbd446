// Scene files are outside input: whatever the bytes, loading ends in a SceneLoadError or a
// built scene, never a crash. The lifecycle stays suspended, so only the loader runs.
#include "app/Registration.h"
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace shelter;

enum class FuzzKind { A, B };
// Used as a vector element in FuzzProbe, so a number, a template pointer and an object list are
// also read nested inside an array.
struct FuzzLevel {
  int level = 0;
  const Prefab* model = nullptr;
  std::vector<GameObject*> points;
};

// One field of every kind a codec reads.
class FuzzProbe : public Component {
 public:
  int count = 0;
  std::uint8_t small = 0;
  double wide = 0;
  float speed = 0;
  bool flag = false;
  std::string guid;
  glm::vec2 v2{0.f};
  glm::vec4 v4{0.f};
  glm::quat turn{1.f, 0.f, 0.f, 0.f};
  Color tint;
  FuzzKind kind = FuzzKind::A;
  GameObject* target = nullptr;
  WeakRef<GameObject> weak;
  Transform* anchor = nullptr;
  FuzzProbe* partner = nullptr;
  WeakRef<FuzzProbe> weakPartner;
  const Prefab* effect = nullptr;
  std::vector<FuzzLevel> levels;
  // Each row is its own vector, so rows may differ in length or be empty.
  std::vector<std::vector<int>> grid;
  // Calls wired up by the scene text; the fuzz entry point invokes them after the build. A call
  // wired to Poke raises the target probe's count.
  Multicast<> onPoke;
};

// Gives the game's own components plus the probe types. Both statics are set up on the first call,
// and later inputs reuse the filled registry instead of registering the names again.
const ComponentRegistry& Registry() {
  static ComponentRegistry registry;
  static const bool filled = [] {
    app::RegisterComponents(registry);
    registry.Enum<FuzzKind>("FuzzKind", {{"A", FuzzKind::A}, {"B", FuzzKind::B}});
    registry.Struct<FuzzLevel>()
        .Field("level", &FuzzLevel::level)
        .Field("model", &FuzzLevel::model)
        .Field("points", &FuzzLevel::points);
    registry.Add<FuzzProbe>("Probe")
        .Field("count", &FuzzProbe::count)
        .Field("small", &FuzzProbe::small)
        .Field("wide", &FuzzProbe::wide)
        .Field("speed", &FuzzProbe::speed)
        .Field("flag", &FuzzProbe::flag)
        .SaveGuid("guid", &FuzzProbe::guid)
        .Field("v2", &FuzzProbe::v2)
        .Field("v4", &FuzzProbe::v4)
        .Field("turn", &FuzzProbe::turn)
        .Field("tint", &FuzzProbe::tint)
        .Field("kind", &FuzzProbe::kind)
        .Field("target", &FuzzProbe::target)
        .Field("weak", &FuzzProbe::weak)
        .Field("anchor", &FuzzProbe::anchor)
        .Field("partner", &FuzzProbe::partner)
        .Field("weakPartner", &FuzzProbe::weakPartner)
        .Field("effect", &FuzzProbe::effect)
        .Field("levels", &FuzzProbe::levels)
        .Field("grid", &FuzzProbe::grid)
        .Field("onPoke", &FuzzProbe::onPoke)
        .Method("Poke", [](FuzzProbe& probe) { ++probe.count; });
    // Part of the one-time setup, so logging is off before the first input is parsed.
    Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)filled;
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ComponentRegistry& registry = Registry();
  // Declared before the scene, so destroyed after it: probes hold plain Prefab pointers, which
  // need the file's templates to stay alive.
  std::unique_ptr<SceneFile> file;
  try {
    file = SceneFile::Parse(registry, text, "fuzz.json");
  } catch (const SceneLoadError&) {
    return 0;
  }
  Application app;
  Scene scene(app);
  scene.SuspendLifecycle();
  try {
    // Text that parses can still be refused while objects are built. The return then also destroys
    // the scene as far as it was built.
    file->Build(scene);
  } catch (const SceneLoadError&) {
    return 0;
  }
  // Run-time copies take the same path as the pools' copies.
  for (const auto& name : file->TemplateNames()) scene.Instantiate(*file->FindTemplate(name));
  // Wired calls run against whatever they were bound to.
  std::vector<FuzzProbe*> probes;
  // Collected after the template copies were made, so callbacks on copied probes run as well as
  // those built from the file.
  scene.FindObjectsOfType(probes, true);
  for (FuzzProbe* probe : probes) probe->onPoke.Invoke();
  return 0;
}
