/*
 * Maps contract types to type-erased bindings and fills the pointers that objects ask for. Bind
 * adds a binding under its own type, and the builder it returns then sets the contracts, the
 * source and the timing. A resolve looks through the local bindings, lets the matching one create
 * its instance if needed, converts the pointer to the contract and turns to the parent only if
 * nothing local matches. Instances travel as void pointers to the bound type, so each contract
 * carries its own cast.
 */
#pragma once
// A small dependency-injection container: single-instance bindings reachable under the
// contract types they list (and no others), eager or lazy creation, given instances,
// factory methods, components found in the scene or in a context's hierarchy, and lists
// of components. A sub-container scoped to one object hierarchy falls through to its
// parent for whatever it does not bind.
//
// C++ has no reflection, so each injectable type states what it receives in one
// function, one line per dependency:
//
//   void Inject(Injector& in) override { in(broker); in(saveHolder); }
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace shelter {

class Container;

// Called once by the container after every service was created and injected.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

// Called once when the container is torn down.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class InjectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Injector {
 public:
  // The receiver's name is only viewed, so its text must outlive the injector. It serves to say in
  // an error who needed the missing type.
  explicit Injector(Container& container, std::string_view receiver = {}) : container_(container), receiver_(receiver) {}

  template <class T> T& Resolve();
  template <class T> T* TryResolve();
  template <class T> void ResolveAll(std::vector<T*>& out);

  // Throws InjectionError when nothing is found, leaving the field as it was; Optional stores null
  // instead.
  template <class T> void operator()(T*& field) { field = &Resolve<T>(); }
  template <class T> void operator()(std::vector<T*>& field) {
    // ResolveAll appends, so without this a second injection would list everything twice.
    field.clear();
    ResolveAll(field);
  }
  template <class T> void Optional(T*& field) { field = TryResolve<T>(); }

  Container& container() const { return container_; }

 private:
  Container& container_;
  std::string_view receiver_;
};

// Holds for a type on which Inject can be called with an Injector; no base class is needed. Bind
// uses it to decide whether a binding gets an injection step.
template <class T>
concept SelfInjecting = requires(T& t, Injector& i) { t.Inject(i); };

class Container {
 public:
  struct Binding;

  // Refers to its binding by container and index, so it must not outlive the container.
  class Builder {
   public:
    Builder(Container& c, std::size_t index) : container_(c), index_(index) {}
    // The contract types the instance is reachable as (default: the bound type itself).
    template <class T, class... C> Builder& AsTypes();
    Builder& Eager();
    Builder& Lazy();
    // Queue a given instance for its injection method when the container starts.
    Builder& QueueForInject();
    Binding& binding() const;

   protected:
    Container& container_;
    std::size_t index_;
  };

  template <class T>
  class TypedBuilder : public Builder {
   public:
    using Builder::Builder;
    // AsTypes gives back the plain Builder, which has no From methods, so this returns the typed
    // one to let the chain go on. The setters below are repeated for the same reason.
    template <class... C> TypedBuilder& As() {
      AsTypes<T, C...>();
      return *this;
    }
    TypedBuilder& Eager() { Builder::Eager(); return *this; }
    TypedBuilder& Lazy() { Builder::Lazy(); return *this; }
    TypedBuilder& QueueForInject() { Builder::QueueForInject(); return *this; }
    TypedBuilder& FromNew();
    TypedBuilder& FromInstance(T& instance);
    TypedBuilder& FromFactory(std::function<std::unique_ptr<T>(Container&)> factory);
    TypedBuilder& FromMethod(std::function<T*(Container&)> method);
    TypedBuilder& FromComponentInHierarchy();
    TypedBuilder& FromComponentsInHierarchy();
    TypedBuilder& FromNewComponentOnNewGameObject();
  };

  // A contract type with the function that turns a void pointer to the bound type into a void
  // pointer to the contract.
  struct Cast {
    std::type_index type;
    void* (*cast)(void*);
  };
  struct Binding {
    std::string_view name;
    std::vector<Cast> contracts;
    std::function<void*(Container&)> create;                        // single instance
    std::function<void(Container&, std::vector<void*>&)> createAll;  // list of components
    // The list's first member, found without making the list (a single resolve of a list
    // binding that nobody has listed yet).
    std::function<void*(Container&)> createFirst;
    // Empty for components and for types without an Inject function; callers test it first.
    std::function<void(Container&, void*)> inject;
    // Set only by factory bindings. The shared pointer remembers how to destroy the real type even
    // though it is held as void.
    std::shared_ptr<void> owned;
    void* instance = nullptr;
    std::vector<void*> instances;
    // Tells whether the source has run, not whether it found something: a null instance is
    // remembered too, and the source is not asked again.
    bool created = false;
    bool creating = false;
    bool eager = false;
    // Holds back the injection that normally follows creation until FlushQueuedInjections.
    bool queued = false;
  };

  // The scene, parent and context are not owned and must outlive the container. With a context,
  // component searches stay within that object's hierarchy; without one they cover the scene.
  Container(Scene& scene, Container* parent = nullptr, GameObject* context = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <class T> TypedBuilder<T> Bind();

  template <class T> T* TryResolve();
  template <class T> T& Resolve(std::string_view receiver = {});
  template <class T> void ResolveAll(std::vector<T*>& out);

  // Start-up steps, in the order a scene runs them.
  void CreateEager();
  void FlushQueuedInjections();
  void InitializeAll();
  void DisposeAll();

  void InjectInto(Component& component);

  Scene& scene() const { return scene_; }
  Container* parent() const { return parent_; }
  GameObject* context() const { return context_; }
  std::size_t bindingCount() const { return bindings_.size(); }

 private:
  void* Instance(Binding& b);
  void Instances(Binding& b, std::vector<void*>& out);
  Binding* Find(std::type_index type, void* (**cast)(void*));

  Scene& scene_;
  Container* parent_;
  GameObject* context_;
  // Each binding has its own allocation, so references to it, such as the one a factory source
  // captures, survive growth of the vector.
  std::vector<std::unique_ptr<Binding>> bindings_;
  bool initialized_ = false;
  bool disposed_ = false;
};

// ---- templates -------------------------------------------------------------------------

template <class T, class... C>
Container::Builder& Container::Builder::AsTypes() {
  auto& b = binding();
  // The default contract goes too: after As with a single interface, the bound type itself no
  // longer resolves unless it is listed.
  b.contracts.clear();
  (b.contracts.push_back(Cast{std::type_index(typeid(C)),
                              [](void* p) -> void* { return static_cast<C*>(static_cast<T*>(p)); }}),
   ...);
  return *this;
}

// The new binding is lazy and has no source yet, so a From method has to follow before it is
// resolved. Binding a type twice is allowed: a single resolve takes the first, ResolveAll takes
// both.
template <class T>
Container::TypedBuilder<T> Container::Bind() {
  auto b = std::make_unique<Binding>();
  b->name = ShortTypeNameOf<T>();
  b->contracts.push_back(Cast{std::type_index(typeid(T)), [](void* p) { return p; }});
  // Component types get no injection step here, so resolving one does not inject it; InjectInto
  // does that for a component.
  if constexpr (SelfInjecting<T> && !std::is_base_of_v<Component, T>)
    b->inject = [](Container& c, void* p) {
      Injector in(c, ShortTypeNameOf<T>());
      static_cast<T*>(p)->Inject(in);
    };
  bindings_.push_back(std::move(b));
  return TypedBuilder<T>(*this, bindings_.size() - 1);
}

// The type needs a default constructor; its dependencies arrive afterwards through Inject.
template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromNew() {
  return FromFactory([](Container&) { return std::make_unique<T>(); });
}

// The caller keeps ownership, and the instance must live as long as the container may hand it out.
// Unless queued, it is injected at its first resolve.
template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromInstance(T& instance) {
  T* ptr = &instance;
  this->binding().create = [ptr](Container&) -> void* { return ptr; };
  return *this;
}

template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromFactory(std::function<std::unique_ptr<T>(Container&)> factory) {
  auto& b = this->binding();
  b.create = [&b, factory = std::move(factory)](Container& c) -> void* {
    // Ownership passes from the unique pointer to the shared one, which is then stored in the
    // binding. A factory that returns null leaves the instance null.
    std::shared_ptr<T> made(factory(c).release());
    b.owned = made;
    return made.get();
  };
  return *this;
}

// The container does not own the result, unlike that of FromFactory.
template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromMethod(std::function<T*(Container&)> method) {
  this->binding().create = [method = std::move(method)](Container& c) -> void* { return method(c); };
  return *this;
}

// The search runs at the first resolve, not when binding, so the component only has to exist by
// then.
template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromComponentInHierarchy() {
  this->binding().create = [](Container& c) -> void* {
    if (c.context()) return c.context()->template GetComponentInChildren<T>(true);
    return c.scene().template FindObjectOfType<T>(true);
  };
  return *this;
}

template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromComponentsInHierarchy() {
  this->binding().createAll = [](Container& c, std::vector<void*>& out) {
    std::vector<T*> found;
    if (c.context()) {
      c.context()->template GetComponentsInChildren<T>(found, true);
    } else {
      c.scene().template FindObjectsOfType<T>(found, true);
    }
    for (T* t : found) out.push_back(t);
  };
  // Searches the same place as the list source. The two have to stay alike, or a single resolve
  // could change its answer once the list has been made.
  this->binding().createFirst = [](Container& c) -> void* {
    if (c.context()) return c.context()->template GetComponentInChildren<T>(true);
    return c.scene().template FindObjectOfType<T>(true);
  };
  return *this;
}

template <class T>
Container::TypedBuilder<T>& Container::TypedBuilder<T>::FromNewComponentOnNewGameObject() {
  this->binding().create = [](Container& c) -> void* {
    // The scene creates the object, and the container keeps only a pointer to its component.
    GameObject& o = c.scene().CreateObject(std::string(ShortTypeNameOf<T>()));
    return &o.AddComponent<T>();
  };
  return *this;
}

// A local binding is final even when it yields null: the parent is asked only if no local binding
// lists the type.
template <class T>
T* Container::TryResolve() {
  void* (*cast)(void*) = nullptr;
  Binding* b = Find(std::type_index(typeid(T)), &cast);
  if (b) {
    if (b->createAll) {
      // Until someone asks for the list, this searches again on each resolve and stores nothing.
      // Afterwards the first member of the stored list is the answer.
      if (!b->created && b->createFirst) {
        void* first = b->createFirst(*this);
        return first ? static_cast<T*>(cast(first)) : nullptr;
      }
      std::vector<void*> all;
      Instances(*b, all);
      return all.empty() ? nullptr : static_cast<T*>(cast(all.front()));
    }
    void* p = Instance(*b);
    return p ? static_cast<T*>(cast(p)) : nullptr;
  }
  return parent_ ? parent_->TryResolve<T>() : nullptr;
}

template <class T>
T& Container::Resolve(std::string_view receiver) {
  // The receiver is not passed on to the parent, and need not be: the parent's TryResolve returns
  // null, and the error is raised here with the name.
  if (T* t = TryResolve<T>()) return *t;
  std::string what = "No binding for " + std::string(ShortTypeNameOf<T>());
  if (!receiver.empty()) what += " (needed by " + std::string(receiver) + ")";
  throw InjectionError(what);
}

template <class T>
void Container::ResolveAll(std::vector<T*>& out) {
  // Every local binding of the contract contributes; the parent answers only when none does.
  const std::type_index type(typeid(T));
  bool any = false;
  for (auto& b : bindings_) {
    for (const auto& c : b->contracts) {
      if (c.type != type) continue;
      // Set for the match, not for a result: a local binding that finds nothing still hides the
      // parent's. With two local matches and three in the parent, only the two contribute.
      any = true;
      std::vector<void*> all;
      if (b->createAll) {
        Instances(*b, all);
      } else if (void* p = Instance(*b)) {
        all.push_back(p);
      }
      // Appends without clearing, in binding order, converting each pointer with the cast of the
      // contract that matched.
      for (void* p : all) out.push_back(static_cast<T*>(c.cast(p)));
    }
  }
  if (!any && parent_) parent_->ResolveAll(out);
}

template <class T> T& Injector::Resolve() { return container_.Resolve<T>(receiver_); }
template <class T> T* Injector::TryResolve() { return container_.TryResolve<T>(); }
template <class T> void Injector::ResolveAll(std::vector<T*>& out) { container_.ResolveAll(out); }

}  // namespace shelter
