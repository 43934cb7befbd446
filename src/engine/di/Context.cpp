#include "engine/di/Context.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace shelter {

void GameObjectContext::Install(Container& parent) {
  container_ = std::make_unique<Container>(scene(), &parent, &gameObject());
  std::vector<MonoInstaller*> installers;
  gameObject().GetComponents(installers);
  for (auto* installer : installers) installer->InstallBindings(*container_);
}

SceneContext::~SceneContext() = default;

void SceneContext::Install() {
  container_ = std::make_unique<Container>(scene());
  std::vector<MonoInstaller*> installers;
  gameObject().GetComponents(installers);
  for (auto* installer : installers) installer->InstallBindings(*container_);

  std::vector<GameObjectContext*> subs;
  scene().FindObjectsOfType(subs, true);
  subContexts_.assign(subs.begin(), subs.end());
  for (auto* sub : subs) sub->Install(*container_);

  container_->CreateEager();
  for (auto* sub : subs) sub->container()->CreateEager();
  container_->FlushQueuedInjections();
  for (auto* sub : subs) sub->container()->FlushQueuedInjections();

  scene().SetInjector([this](Component& c) { ContainerFor(c).InjectInto(c); });
  unload_ = scene().OnBeforeUnload([this] { DisposeServices(); });
}

void SceneContext::InitializeServices() {
  if (!container_) return;
  container_->InitializeAll();
  for (auto& ref : subContexts_)
    if (auto* sub = ref.Get(); sub && sub->container()) sub->container()->InitializeAll();
}

void SceneContext::DisposeServices() {
  if (disposed_ || !container_) return;
  disposed_ = true;
  for (auto& ref : subContexts_)
    if (auto* sub = ref.Get(); sub && sub->container()) sub->container()->DisposeAll();
  container_->DisposeAll();
  scene().SetInjector(nullptr);
}

Container* SceneContext::Remembered(const GameObject& object) {
  if (const std::uint64_t version = scene().hierarchyVersion(); version != recentVersion_) {
    recent_.fill(Recent{});
    recentVersion_ = version;
  }
  const Recent& r = Slot(&object);
  return r.object == &object ? r.container : nullptr;
}

SceneContext::Recent& SceneContext::Slot(const GameObject* object) {
  return recent_[(reinterpret_cast<std::uintptr_t>(object) >> 4) % recent_.size()];
}

Container& SceneContext::ContainerFor(const Component& component) {
  const GameObject& object = component.gameObject();
  // A remembered answer means a walk went through this object with its context (if any)
  // installed: adding a component since would have cleared it.
  if (Container* known = Remembered(object)) return *known;
  // A context and its installers are injected as they are added; a context that came after
  // the start is installed only once something below it asks, so that every installer of its
  // object is there by then (a copy made in play is built whole before anything is injected).
  if (auto* ctx = object.GetComponent<GameObjectContext>(); ctx && !ctx->container() &&
      (&component == ctx || dynamic_cast<const MonoInstaller*>(&component)))
    return object.parent() ? ContainerFor(*object.parent()) : *container_;
  return ContainerFor(object);
}

Container& SceneContext::ContainerFor(const GameObject& start) {
  const GameObject* object = &start;
  if (Container* known = Remembered(start)) return *known;
  Container* found = container_.get();
  const GameObject* o = object;
  for (; o; o = o->parent()) {
    if (o != object) {
      if (const Recent& r = Slot(o); r.object == o) {
        found = r.container;
        break;
      }
    }
    if (auto* ctx = o->GetComponent<GameObjectContext>()) {
      if (!ctx->container()) InstallLate(*ctx);
      found = ctx->container();
      break;
    }
  }
  // A late install that made objects changed the hierarchy: the next ask starts afresh.
  if (scene().hierarchyVersion() != recentVersion_) return *found;
  // Everything walked past answers the same, up to where the answer was found.
  for (const GameObject* w = object; w && w != o; w = w->parent()) Slot(w) = Recent{w, found};
  if (o) Slot(o) = Recent{o, found};
  return *found;
}

void SceneContext::InstallLate(GameObjectContext& context) {
  GameObject& object = context.gameObject();
  Container& parent = object.parent() ? ContainerFor(*object.parent()) : *container_;
  context.Install(parent);
  // Contexts copied in and destroyed again during play leave dead references behind:
  // drop them when the list has doubled, so it stays as long as the live contexts.
  if (subContexts_.size() >= 2 * std::max<std::size_t>(liveAtCompaction_, 16)) {
    std::erase_if(subContexts_, [](const WeakRef<GameObjectContext>& ref) { return !ref.Get(); });
    liveAtCompaction_ = subContexts_.size();
  }
  subContexts_.emplace_back(&context);
  Container& own = *context.container();
  own.CreateEager();
  own.FlushQueuedInjections();
  // The scene's services are initialised already; a context arriving later starts its own
  // at once, before the components of its copy awake.
  if (!disposed_) own.InitializeAll();
}

SceneContext* StartMainScene(Scene& scene, const std::function<void()>& build) {
  scene.SuspendLifecycle();
  SceneContext* context = nullptr;
  try {
    build();
    context = scene.FindObjectOfType<SceneContext>(true);
    if (context) context->Install();
  } catch (...) {
    // A scene that failed to install must not wake up half-injected: its objects go
    // while the lifecycle is still suspended, so no hook of theirs ever runs.
    for (std::size_t i = scene.rootCount(); i-- > 0;)
      if (i < scene.rootCount() && !scene.root(i).dontDestroyOnLoad) scene.DestroyImmediate(scene.root(i));
    scene.ResumeLifecycle();
    throw;
  }
  scene.ResumeLifecycle();
  if (context) context->InitializeServices();
  return context;
}

}  // namespace shelter
