/*
 * Creates the bound instances on first need and runs the start-up and teardown passes over them.
 * Resolving or a start-up pass leads to Instance or Instances, which call the binding's source
 * once and remember the result. The passes are meant to run as CreateEager, FlushQueuedInjections,
 * InitializeAll and finally DisposeAll, which goes backwards.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"

namespace shelter {

Container::Container(Scene& scene, Container* parent, GameObject* context)
    : scene_(scene), parent_(parent), context_(context) {}

Container::~Container() = default;

Container::Binding& Container::Builder::binding() const { return *container_.bindings_[index_]; }

Container::Builder& Container::Builder::Eager() {
  binding().eager = true;
  return *this;
}

Container::Builder& Container::Builder::Lazy() {
  binding().eager = false;
  return *this;
}

Container::Builder& Container::Builder::QueueForInject() {
  binding().queued = true;
  return *this;
}

// The first binding that lists the type wins, in binding order. The matching cast is handed back
// with it, since the stored pointer is to the bound type and not to the contract.
Container::Binding* Container::Find(std::type_index type, void* (**cast)(void*)) {
  for (auto& b : bindings_)
    for (const auto& c : b->contracts)
      if (c.type == type) {
        *cast = c.cast;
        return b.get();
      }
  return nullptr;
}

void* Container::Instance(Binding& b) {
  if (b.created) return b.instance;
  if (!b.create) throw InjectionError("Binding of " + std::string(b.name) + " has no source");
  // Reached when a source, while running, asks for its own binding again.
  if (b.creating) throw InjectionError("Circular dependency while creating " + std::string(b.name));
  b.creating = true;
  try {
    b.instance = b.create(*this);
  } catch (...) {
    // Cleared on failure so that a later resolve tries again instead of reporting a false cycle.
    b.creating = false;
    throw;
  }
  // The binding counts as created before its injection runs, so two services that receive each
  // other through Inject both resolve; only cycles through the sources themselves throw.
  b.creating = false;
  b.created = true;
  // Given instances queued for injection get their injection method at start-up instead.
  if (b.instance && b.inject && !b.queued) b.inject(*this, b.instance);
  return b.instance;
}

void Container::Instances(Binding& b, std::vector<void*>& out) {
  // The list is made once and then kept, so components added to the scene later are not in it.
  if (!b.created) {
    b.createAll(*this, b.instances);
    b.created = true;
  }
  out.insert(out.end(), b.instances.begin(), b.instances.end());
}

void Container::CreateEager() {
  // Looping by index stays valid if a source binds something more and the vector grows; the new
  // binding is visited too.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = *bindings_[i];
    if (!b.eager) continue;
    if (b.createAll) {
      std::vector<void*> all;
      Instances(b, all);
    } else {
      Instance(b);
    }
  }
}

void Container::FlushQueuedInjections() {
  for (auto& b : bindings_) {
    if (!b->queued) continue;
    // The flag is still set here, so Instance skips the injection and it happens once, on the next
    // line.
    void* p = Instance(*b);
    if (p && b->inject) b->inject(*this, p);
    b->queued = false;
  }
}

void Container::InitializeAll() {
  if (initialized_) return;
  // Set before the loop, so a call made from within an Initialize does nothing.
  initialized_ = true;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = *bindings_[i];
    for (const auto& c : b.contracts) {
      if (c.type != std::type_index(typeid(IInitializable))) continue;
      if (void* p = Instance(b)) static_cast<IInitializable*>(c.cast(p))->Initialize();
    }
  }
}

void Container::DisposeAll() {
  if (disposed_) return;
  disposed_ = true;
  // Later bindings are disposed first. Those never created are skipped rather than created just to
  // be disposed, and a logged exception does not keep the others from their turn.
  for (std::size_t i = bindings_.size(); i-- > 0;) {
    Binding& b = *bindings_[i];
    if (!b.created || !b.instance) continue;
    for (const auto& c : b.contracts) {
      if (c.type != std::type_index(typeid(IDisposable))) continue;
      try {
        static_cast<IDisposable*>(c.cast(b.instance))->Dispose();
      } catch (const std::exception& e) {
        Log::Exception(e);
      }
    }
  }
}

void Container::InjectInto(Component& component) {
  Injector in(*this, component.TypeName());
  component.Inject(in);
}

}  // namespace shelter
