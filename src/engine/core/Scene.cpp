/*
 * Owns a tree of objects and drives their components through a lifecycle and a fixed order of
 * frame phases. Attach files a component by type and by the hooks it has; Awaken, Enable and
 * RunStarts then take it from Awake to Start, with flags that keep a step from repeating. Frame
 * runs the hook passes and leaves queued destruction for its end. Destruction marks a subtree and
 * takes it off the lists before its memory is freed, because those lists hold plain pointers.
 * Sibling numbers and list holes are put right lazily.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <bit>

namespace shelter {
namespace {
// A failing hook is logged and the frame goes on, as in the engine the game was designed
// for: one broken component must not stop the others.
template <class F>
void Guarded(F&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("Exception: unknown error in a component");
  }
}
}  // namespace

// The focus reaction is the first one the application has for this scene, so the focus
// loss's save (subscribed later, by the save store) still runs inside the same call; the
// clock stands still from the next frame on, after that save, and runs again from the
// frame after the focus comes back.
Scene::Scene(Application& app) : app_(app), routines_(time_), timers_(time_) {
  time_.SetInBackground(!app.focused());
  focus_ = app.OnFocusChanged([this](bool focused) { time_.SetInBackground(!focused); });
}

Scene::~Scene() {
  // Services are disposed while every object still exists, as on a scene unload.
  beforeUnload_.Invoke();
  tearingDown_ = true;
  routines_.StopAll();
  {
    // The batch ends with this block, so the objects are freed while the systems still exist;
    // those are cleared only afterwards. Taking the last root afresh each time also covers roots
    // that a hook adds or removes.
    const DestroyBatch batch(*this);
    while (!roots_.empty()) DestroyImmediate(*roots_.back());
  }
  systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *owned;
  ++hierarchyVersion_;
  ref.parent_ = parent;
  ref.transform_.parent_ = parent ? &parent->transform_ : nullptr;
  // activeSelf_ starts out true, so a new object is active exactly when its parent is; a top-level
  // one has nothing above it to switch it off.
  ref.activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  if (parent) {
    // Read before the push, so the size is the index the new child is about to take.
    ref.siblingIndex_ = static_cast<std::uint32_t>(parent->children_.size());
    parent->children_.push_back(std::move(owned));
    parent->ChildAppended(ref);
  } else {
    ref.siblingIndex_ = static_cast<std::uint32_t>(roots_.size());
    roots_.push_back(std::move(owned));
  }
  return ref;
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
  // While suspended, Attach only queues components, so no Awake runs on a half-built tree. Both
  // ways out resume, which keeps the suspension count balanced when Build throws.
  SuspendLifecycle();
  GameObject* built = nullptr;
  try {
    built = &prefab.Build(*this, parent);
  } catch (...) {
    ResumeLifecycle();
    throw;
  }
  ResumeLifecycle();
  return *built;
}

GameObject* Scene::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Names need not be unique: when the rest of the path is not found below one matching root, the
  // search goes on with the next root of that name.
  for (const auto& r : roots_) {
    if (r->destroyQueued_ || r->name_ != head) continue;
    if (slash == std::string_view::npos) return r.get();
    if (auto* found = r->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// The component must be filed and have its frame slots before any hook can run, as Awaken may call
// straight into user code. On an inactive object it stays un-awakened until Propagate reaches it.
void Scene::Attach(GameObject& object, Component& c) {
  c.gameObject_ = &object;
  c.transform_ = &object.transform_;
  c.scene_ = this;
  ++componentCount_;
  ++hierarchyVersion_;
  Index(c);
  if (c.hooks_ & kHookUpdate) updaters_.Add(c, c.frameSlots_[0]);
  if (c.hooks_ & kHookFixedUpdate) fixedUpdaters_.Add(c, c.frameSlots_[1]);
  if (c.hooks_ & kHookLateUpdate) lateUpdaters_.Add(c, c.frameSlots_[2]);
  // Add marks every new slot busy, so a component that was already idle has to have its bits
  // cleared again here.
  if (c.frameIdle_) SetFrameIdle(c, true);
  if (suspended_ > 0) {
    pending_.push_back(&c);
    return;
  }
  if (object.activeInHierarchy_) Awaken(c);
}

void Scene::Inject(Component& c) {
  if (c.injected_) return;
  // Set before the call, so a nested request for the same component does not inject it twice.
  c.injected_ = true;
  if (injector_) injector_(c);
}

// Injection comes first so that Awake can use what was injected. The flag is set before the hook:
// an Awake that throws is logged, counts as done, and Enable still follows.
void Scene::Awaken(Component& c) {
  Inject(c);
  if (c.awakened_ || c.destroyQueued_) return;
  c.awakened_ = true;
  Guarded([&] { c.Awake(); });
  Enable(c);
}

// OnEnable runs only when the component is awakened, enabled, not being destroyed and on an active
// object. Callers may therefore call this freely after any one of these changes; a repeated call
// does nothing.
void Scene::Enable(Component& c) {
  if (!c.awakened_ || c.enableCalled_ || !c.enabled_ || c.destroyQueued_ || !c.gameObject_->activeInHierarchy_) return;
  c.enableCalled_ = true;
  c.RefreshRunnable();
  // Start happens once in a component's life, while enabling can repeat. startQueued_ keeps a
  // component that is switched off and on again before the next RunStarts from being listed twice.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
  Guarded([&] { c.OnEnable(); });
}

// Pairs with Enable: OnDisable runs only after a matching enable. Clearing the flag first makes a
// nested call, or the later one from TearDown, return at once.
void Scene::Disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.RefreshRunnable();
  Guarded([&] { c.OnDisable(); });
}

void Scene::ResumeLifecycle() {
  // Suspensions nest, and only the outermost resume goes on: with a count of 2 the first call
  // leaves 1 and returns. A call without a suspension is ignored.
  if (suspended_ == 0 || --suspended_ > 0) return;
  // The list being resumed is known to the scene: a component destroyed by another's
  // hook is cleared from it (Forget) before it is freed, so plain pointers stay safe.
  std::vector<Component*> pending = std::move(pending_);
  pending_.clear();
  resuming_.push_back(&pending);
  struct Done {
    std::vector<std::vector<Component*>*>& lists;
    ~Done() { lists.pop_back(); }
  } done{resuming_};
  // Everything is injected before anything is awakened, so an Awake may use another component of
  // the same batch. Components on inactive objects are injected here too, but awakened only when
  // activated.
  for (std::size_t i = 0; i < pending.size(); ++i)
    if (Component* c = pending[i]; c && !c->destroyQueued_) Inject(*c);
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Component* c = pending[i];
    if (c && !c->destroyQueued_ && !c->awakened_ && c->gameObject_->activeInHierarchy_) Awaken(*c);
  }
}

// Changes the object's own switch; the effective state also needs an active parent. Switching on a
// child of an inactive parent only records the wish, and Propagate acts on it once the parent
// becomes active.
void Scene::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  const bool now = active && parentActive;
  if (now != object.activeInHierarchy_) Propagate(object, now);
}

void Scene::Propagate(GameObject& object, bool active) {
  object.activeInHierarchy_ = active;
  if (active) {
    if (suspended_ == 0 || tearingDown_) {
      // The condition is read again at each step because a hook may deactivate this object; the
      // nested call has then disabled its components, and going on would enable later ones.
      // Indexing copes with components added meanwhile.
      for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Component& c = *object.components_[i];
        if (!c.awakened_) {
          Awaken(c);
        } else {
          Enable(c);
        }
      }
    }
    for (std::size_t i = 0; i < object.children_.size() && object.activeInHierarchy_; ++i) {
      GameObject& child = *object.children_[i];
      // A child switched off by itself stays off together with its whole subtree.
      if (child.activeSelf_ && !child.activeInHierarchy_) Propagate(child, true);
    }
    return;
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    Disable(c);
    // Routines stop even when their host was already disabled, so deactivating an object ends them
    // for good; activating it again does not restart them.
    routines_.StopHostedBy(&c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    if (child.activeInHierarchy_) Propagate(child, false);
  }
}

OwnedList<GameObject>& Scene::SiblingsOf(GameObject& object) {
  return object.parent_ ? object.parent_->children_ : roots_;
}

// Moves an object to the end of the new parent's children. Naming the current parent again changes
// nothing, not even the order, and a parent inside the object's own subtree is refused.
void Scene::Reparent(GameObject& object, GameObject* newParent) {
  if (newParent == object.parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == &object) return;  // would make a cycle
  auto& from = SiblingsOf(object);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &object; });
  if (it == from.end()) return;
  auto owned = std::move(*it);
  // Must be asked before the erase. Removing the last sibling leaves the other numbers right;
  // removing any other leaves a gap, so the list is marked for renumbering.
  const bool last = std::next(it) == from.end();
  from.erase(it);
  if (object.parent_) object.parent_->ChildrenChanged();
  if (!last) SiblingOrderChanged(object.parent_);
  ++hierarchyVersion_;
  object.parent_ = newParent;
  object.transform_.parent_ = newParent ? &newParent->transform_ : nullptr;
  object.siblingIndex_ = static_cast<std::uint32_t>(SiblingsOf(object).size());
  SiblingsOf(object).push_back(std::move(owned));
  if (newParent) newParent->ChildAppended(object);
  // Activity is worked out only after all links are in place, so hooks see the object under its
  // new parent.
  const bool parentActive = newParent ? newParent->activeInHierarchy_ : true;
  const bool now = object.activeSelf_ && parentActive;
  if (now != object.activeInHierarchy_) Propagate(object, now);
}

// The size is read at each step, so a component enabled by another's Start is started in the same
// run. One that was disabled while waiting loses its place and is queued again by its next Enable.
void Scene::RunStarts() {
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->enableCalled_ || c->destroyQueued_) continue;
    c->started_ = true;
    c->RefreshRunnable();
    Guarded([&] { c->Start(); });
  }
  startQueue_.clear();
}

void Scene::FrameList::Add(Component& c, std::uint32_t& slot) {
  slot = static_cast<std::uint32_t>(items.size());
  items.push_back(&c);
  // One busy word covers 64 slots: the 65th component gets slot 64, which is bit 0 of word 1, and
  // so needs a second word.
  if (busy.size() * 64 < items.size()) busy.push_back(0);
  SetBusy(slot, true);
}

void Scene::FrameList::SetBusy(std::uint32_t slot, bool value) {
  const std::uint64_t bit = std::uint64_t{1} << (slot & 63);
  if (value) {
    busy[slot >> 6] |= bit;
  } else {
    busy[slot >> 6] &= ~bit;
  }
}

// Leaves a null instead of closing the gap, so the slots of the others hold during a running pass.
// The identity check makes a second removal harmless, even when the old slot now belongs to
// another component.
void Scene::FrameList::Remove(Component& c, int which) {
  const std::uint32_t slot = c.frameSlots_[which];
  if (slot >= items.size() || items[slot] != &c) return;
  items[slot] = nullptr;
  SetBusy(slot, false);
  ++holes;
}

// Closes the gaps while keeping the order, then rewrites each slot and rebuilds the busy bits from
// the idle flags. Rounding up gives 65 items two words.
void Scene::FrameList::Sweep(int which) {
  std::erase(items, nullptr);
  holes = 0;
  busy.assign((items.size() + 63) / 64, 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->frameSlots_[which] = static_cast<std::uint32_t>(i);
    if (!items[i]->frameIdle_) SetBusy(static_cast<std::uint32_t>(i), true);
  }
}

void Scene::LeaveFrameLists(Component& c) {
  if (c.hooks_ & kHookUpdate) updaters_.Remove(c, 0);
  if (c.hooks_ & kHookFixedUpdate) fixedUpdaters_.Remove(c, 1);
  if (c.hooks_ & kHookLateUpdate) lateUpdaters_.Remove(c, 2);
}

void Scene::SetFrameIdle(Component& c, bool idle) {
  if (c.hooks_ & kHookUpdate) updaters_.SetBusy(c.frameSlots_[0], !idle);
  if (c.hooks_ & kHookFixedUpdate) fixedUpdaters_.SetBusy(c.frameSlots_[1], !idle);
  if (c.hooks_ & kHookLateUpdate) lateUpdaters_.SetBusy(c.frameSlots_[2], !idle);
}

template <void (Component::*Hook)()>
void Scene::CallAll(FrameList& list) {
  // One try block around the whole pass (resumed after a failing component) keeps the
  // per-component cost to the call itself. The busy bits are read afresh at every step:
  // a hook may set a later component busy, or add components (which join next frame).
  const std::size_t count = list.items.size();
  struct Pass {
    int& depth;
    explicit Pass(int& d) : depth(d) { ++depth; }
    ~Pass() { --depth; }
  } pass{passes_};
  std::size_t i = 0;
  while (i < count) {
    try {
      while (i < count) {
        // Masks off the slots already passed. At i = 70 this reads word 1 without its bits 0 to 5;
        // if nothing is left, i jumps to 128, otherwise to the lowest set bit, so 64 idle
        // components cost one test.
        const std::uint64_t bits = list.busy[i >> 6] & (~std::uint64_t{0} << (i & 63));
        if (bits == 0) {
          i = (i | 63) + 1;
          continue;
        }
        i = (i & ~std::size_t{63}) + static_cast<std::size_t>(std::countr_zero(bits));
        // The last word can also hold bits of components added during this pass, which lie beyond
        // count.
        if (i >= count) break;
        // i moves on before the hook is called, so after an exception the pass resumes with the
        // next component instead of repeating the failing one.
        Component* c = list.items[i++];
        if (c && c->runnable()) (c->*Hook)();
      }
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("Exception: unknown error in a component");
    }
  }
}

void Scene::Frame(float unscaledDelta) {
  time_.BeginFrame(unscaledDelta);
  // Index loops: a system may be created from inside another's hook (a tween switching on
  // a virtual camera), which would invalidate iterators.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->BeginFrame();
  // Starts run before the fixed steps and again before Update, so a component enabled during a
  // fixed step has had its Start before its first Update. One enabled in Update itself waits for
  // the next frame.
  RunStarts();
  // A frame can hold no fixed step or several, depending on the clock. Every step runs the
  // components first and then the systems.
  while (time_.NextFixedStep()) {
    time_.SetInFixedStep(true);
    CallAll<&Component::FixedUpdate>(fixedUpdaters_);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->FixedStep(Time::kFixedDeltaTime);
    time_.SetInFixedStep(false);
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AfterFixedSteps();
  RunStarts();
  CallAll<&Component::Update>(updaters_);
  routines_.ResumeFrame();
  timers_.Tick();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AfterUpdate();
  CallAll<&Component::LateUpdate>(lateUpdaters_);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->AfterLateUpdate();
  routines_.ResumeEndOfFrame();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->EndOfFrame();
  // Comes last, so an object passed to Destroy during the frame still takes part in the rest of
  // it.
  ProcessDestroys();
}

// Only queues: the object is not marked until ProcessDestroys. Asking twice in a frame is fine,
// because the second entry finds its reference empty or the object already marked.
void Scene::Destroy(GameObject& object) {
  if (object.destroyQueued_) return;
  destroyObjects_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyQueued_) return;
  destroyComponents_.emplace_back(&component);
}

// One walk over a subtree being destroyed: everything in it is marked for destruction
// (and, for a batch, already seen as destroyed); returns how many components it held.
std::size_t Scene::MarkForDestroy(GameObject& object, bool markDestroyed) {
  ++hierarchyVersion_;
  object.destroyQueued_ = true;
  if (markDestroyed) object.MarkDestroyed();
  std::size_t components = object.components_.size();
  for (auto& c : object.components_) {
    c->destroyQueued_ = true;
    LeaveFrameLists(*c);
    // The runnable state depends on flags such as the one just set, so it is refreshed after the
    // change.
    c->RefreshRunnable();
    if (markDestroyed) c->MarkDestroyed();
  }
  for (auto& ch : object.children_) components += MarkForDestroy(*ch, markDestroyed);
  return components;
}

// Calls the leaving hooks of a subtree: OnDisable where enabled, then OnDestroy for every
// component that was awakened; routines of the subtree stop.
void Scene::TearDown(GameObject& object) {
  for (auto& c : object.components_) TearDown(*c);
  for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
}

// A component that was never awakened gets no OnDestroy. Clearing awakened_ before the hook keeps
// it from running twice.
void Scene::TearDown(Component& c) {
  Disable(c);
  routines_.StopHostedBy(&c);
  if (c.awakened_) {
    c.awakened_ = false;
    Guarded([&] { c.OnDestroy(); });
  }
}

// After components were marked for destruction (they left the frame lists then): closes
// up the lists when sparse and drops them from the start and pending queues; `removed` of
// them go.
void Scene::Forget(std::size_t removed) {
  auto gone = [](Component* c) { return c == nullptr || c->destroyQueued_; };
  // Closing holes moves slots, which a running pass must not see.
  if (passes_ == 0) {
    updaters_.SweepIfSparse(0);
    fixedUpdaters_.SweepIfSparse(1);
    lateUpdaters_.SweepIfSparse(2);
  }
  std::erase_if(startQueue_, gone);
  std::erase_if(pending_, gone);
  // These lists are being walked by index in ResumeLifecycle, so entries are blanked rather than
  // erased, which would shift the ones still to come.
  for (auto* list : resuming_) std::replace_if(list->begin(), list->end(), gone, nullptr);
  componentCount_ -= removed;
}

void Scene::ProcessDestroys() {
  if (destroyObjects_.empty() && destroyComponents_.empty()) return;
  // Destroys requested by OnDestroy hooks are handled in the same pass.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // The queues are emptied into locals first, so requests made by hooks gather in the members
    // and are taken up by the next round of the loop.
    auto objects = std::move(destroyObjects_);
    auto components = std::move(destroyComponents_);
    destroyObjects_.clear();
    destroyComponents_.clear();
    const DestroyBatch batch(*this);
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c || c->destroyQueued_) continue;
      // Set before the hooks run, so searches and a repeated Destroy already pass this component
      // over.
      c->destroyQueued_ = true;
      LeaveFrameLists(*c);
      ++hierarchyVersion_;
      c->RefreshRunnable();
      TearDown(*c);
      auto& list = c->gameObject_->components_;
      // Looked up only after TearDown, since its hooks may have changed the object's component
      // list.
      const auto it = std::find_if(list.begin(), list.end(), [c](const auto& owned) { return owned.get() == c; });
      if (it == list.end()) continue;
      c->MarkDestroyed();
      --componentCount_;
      // Ownership moves to the batch: references already read as empty, but the memory stays until
      // the batch ends.
      batchDestroyedComponents_.push_back(std::move(*it));
      list.erase(it);
    }
    for (auto& ref : objects) {
      GameObject* o = ref.Get();
      if (!o || o->destroyQueued_) continue;
      DestroyImmediate(*o);
    }
  }
}

void Scene::DestroyImmediate(GameObject& object) {
  ++hierarchyVersion_;
  object.destroyQueued_ = true;
  // Disables the whole subtree before TearDown calls the first OnDestroy, so every OnDisable here
  // comes ahead of any OnDestroy.
  if (object.activeInHierarchy_) Propagate(object, false);
  TearDown(object);
  auto& siblings = SiblingsOf(object);
  // From the back: teardowns and unloads destroy the last root first.
  auto it = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& o) { return o.get() == &object; });
  const bool found = it != siblings.rend();
  // References see a batched object gone at once, exactly as if it had been freed.
  const bool batched = batchDepth_ > 0 && found;
  const std::size_t components = MarkForDestroy(object, batched);
  std::unique_ptr<GameObject> owned;
  if (found) {
    owned = std::move(*it);
    if (it != siblings.rbegin()) SiblingOrderChanged(object.parent_);
    // A reverse iterator's base lies one past its element, so the next one's base is the element
    // itself: for the last of five, base is the end and the erase hits index 4.
    siblings.erase(std::next(it).base());
    if (object.parent_) object.parent_->ChildrenChanged();
  }
  if (batched) {
    componentCount_ -= components;
    batchDestroyed_.push_back(std::move(owned));
    return;
  }
  // Without a batch, the object is freed when `owned` goes out of scope, after Forget has read its
  // components' flags.
  Forget(components);
}

void Scene::EndDestroyBatch() {
  if (--batchDepth_ > 0 || (batchDestroyed_.empty() && batchDestroyedComponents_.empty())) return;
  // Zero, because the counts were already lowered when the objects and components entered the
  // batch.
  Forget(0);
  // Freed after the sweep: it reads the flags of every listed component.
  auto objects = std::move(batchDestroyed_);
  // Locals are freed in reverse order, so components destroyed singly go before the objects, which
  // may include the ones they belonged to.
  auto components = std::move(batchDestroyedComponents_);
  batchDestroyed_.clear();
  batchDestroyedComponents_.clear();
}

void Scene::UnloadMain() {
  beforeUnload_.Invoke();
  const DestroyBatch batch(*this);
  for (std::size_t i = roots_.size(); i-- > 0;) {
    // A teardown hook may have removed further roots, leaving the index past the end. Only the
    // flag of a root counts; children go or stay with it.
    if (i >= roots_.size()) continue;
    if (!roots_[i]->dontDestroyOnLoad) DestroyImmediate(*roots_[i]);
  }
}

void Scene::Index(Component& c) {
  if (byType_.size() <= c.typeId_) byType_.resize(c.typeId_ + 1);
  TypeBucket& bucket = byType_[c.typeId_];
  // Closing up waits until holes are many and more than half: 1600 holes in 3000 slots are closed,
  // 1400 are left. This keeps the cost of renumbering small per component added.
  if (bucket.holes > 1024 && bucket.holes * 2 > bucket.items.size()) CloseHoles(bucket);
  c.typeSlot_ = static_cast<std::uint32_t>(bucket.items.size());
  bucket.items.push_back(&c);
}

// The component must be indexed at this point, since its slot is used unchecked. Nulling the entry
// keeps other slots valid, and a bucket with nothing but holes is emptied at once.
void Scene::Unindex(Component& c) {
  TypeBucket& bucket = byType_[c.typeId_];
  bucket.items[c.typeSlot_] = nullptr;
  c.typeSlot_ = Component::kNoTypeSlot;
  if (++bucket.holes == bucket.items.size()) {
    bucket.items.clear();
    bucket.holes = 0;
  }
}

void Scene::CloseHoles(TypeBucket& bucket) const {
  auto& items = bucket.items;
  // Entries before the first hole do not move, so renumbering starts there.
  const auto first = std::find(items.begin(), items.end(), nullptr);
  items.erase(std::remove(first, items.end(), nullptr), items.end());
  for (auto i = static_cast<std::size_t>(first - items.begin()); i < items.size(); ++i)
    items[i]->typeSlot_ = static_cast<std::uint32_t>(i);
  bucket.holes = 0;
}

// A null root means the whole scene; otherwise the root's own components match as well as those of
// its descendants.
bool Scene::Matches(const Component& c, const GameObject* root, bool includeInactive) {
  if (c.destroyQueued_) return false;
  const GameObject& object = *c.gameObject_;
  if (!includeInactive && !object.activeInHierarchy_) return false;
  return !root || &object == root || object.IsDescendantOf(*root);
}

void Scene::SiblingOrderChanged(GameObject* parent) {
  if (parent) {
    parent->childOrderStale_ = true;
  } else {
    rootOrderStale_ = true;
  }
}

std::size_t Scene::SiblingIndex(const GameObject& object) const {
  const GameObject* parent = object.parent_;
  bool& stale = parent ? parent->childOrderStale_ : rootOrderStale_;
  // Renumbering waits for a question about order, so a thousand removals from one list cost a
  // single pass over it.
  if (stale) {
    const auto& siblings = parent ? parent->children_ : roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) siblings[i]->siblingIndex_ = static_cast<std::uint32_t>(i);
    stale = false;
  }
  return object.siblingIndex_;
}

// Lifts the deeper object to the other's depth, then both together until they share a parent. For
// A/B/C and A/D, C is lifted to B, and B and D are compared as siblings. Two roots share the null
// parent, so the climb ends there too.
bool Scene::HierarchyBefore(const GameObject& a, const GameObject& b) const {
  if (&a == &b) return false;
  auto depth = [](const GameObject* o) {
    std::size_t d = 0;
    for (; o->parent_; o = o->parent_) ++d;
    return d;
  };
  const GameObject* x = &a;
  const GameObject* y = &b;
  std::size_t dx = depth(x);
  std::size_t dy = depth(y);
  for (; dx > dy; --dx) x = x->parent_;
  for (; dy > dx; --dy) y = y->parent_;
  // One is the other's ancestor: the ancestor comes first.
  if (x == y) return x == &a;
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  return SiblingIndex(*x) < SiblingIndex(*y);
}

bool Scene::HierarchyBefore(const Component& a, const Component& b) const {
  const GameObject& oa = *a.gameObject_;
  const GameObject& ob = *b.gameObject_;
  if (&oa != &ob) return HierarchyBefore(oa, ob);
  for (const auto& c : oa.components_) {
    // A component does not come before itself; sorting needs that answer to be false.
    if (c.get() == &a) return &a != &b;
    if (c.get() == &b) return false;
  }
  return false;
}

void Scene::SortInHierarchyOrder(std::vector<Component*>& components) const {
  auto before = [this](const Component* a, const Component* b) { return HierarchyBefore(*a, *b); };
  // Components made in hierarchy order (a loaded scene) are mostly found in it already.
  if (!std::is_sorted(components.begin(), components.end(), before))
    std::sort(components.begin(), components.end(), before);
}

Subscription Scene::OnBeforeUnload(std::function<void()> callback) {
  // The counter gives each registration its own key, so ending one leaves the others in place. The
  // remover holds a plain pointer to the scene and has to run while it exists.
  const auto key = CallbackKey::Tag(this, ++nextKey_);
  beforeUnload_.Add(key, std::move(callback));
  return Subscription([this, key] { beforeUnload_.Remove(key); });
}

void Scene::AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system) {
  const int order = system->Order();
  // Inserting before the first greater order keeps equal ones in the order they were added: with
  // 10, 20 and 30 present, another 20 goes just before the 30.
  auto it = std::find_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s.second->Order() > order; });
  systems_.insert(it, {type, std::move(system)});
}

GameObject& CodePrefab::Build(Scene& scene, GameObject* parent) const {
  GameObject& root = scene.CreateObject(name_, parent);
  // An empty fill function is allowed and gives a bare root object.
  if (fill_) fill_(root);
  return root;
}

}  // namespace shelter
