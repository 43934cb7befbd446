// Contacts that began or ended in a step, found by comparing this step's contacts with the
// last one's, and the components' hooks that hear of them.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace shelter {
namespace {

void CallHooks(GameObject& object, Collider& other, ContactKind kind) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.component(i);
    if (!c.isActiveAndEnabled()) continue;
    try {
      switch (kind) {
        case ContactKind::TriggerEnter: c.OnTriggerEnter(other); break;
        case ContactKind::TriggerExit: c.OnTriggerExit(other); break;
        case ContactKind::CollisionEnter: c.OnCollisionEnter(other); break;
      }
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("Exception: unknown error in a contact hook");
    }
  }
}

}  // namespace

// The contact a manifold reports, if it is one the world reports.
bool PhysicsWorld::Impl::ReadManifold(const btPersistentManifold& m, Contact& out) {
  const int points = m.getNumContacts();
  if (points == 0) return false;
  int deepest = 0;
  for (int j = 1; j < points; ++j)
    if (m.getContactPoint(j).getDistance() < m.getContactPoint(deepest).getDistance()) deepest = j;
  const btManifoldPoint& p = m.getContactPoint(deepest);
  if (p.getDistance() > kContactOffset) return false;
  return MakeContact(EntryOf(m.getBody0(), p.m_index0), EntryOf(m.getBody1(), p.m_index1), out);
}

void PhysicsWorld::Impl::CollectContacts() {
  current.clear();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    Contact c;
    if (!ReadManifold(*dispatcher->getManifoldByIndexInternal(i), c)) continue;
    current.push_back(PairOf(c));
  }
  SortUnique(current);
}

void PhysicsWorld::Impl::SortUnique(std::vector<Pair>& pairs) {
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
              pairs.end());
}

PhysicsWorld::Impl::Pair PhysicsWorld::Impl::PairOf(const Contact& c) {
  Pair pair;
  pair.idA = c.idA;
  pair.idB = c.idB;
  pair.rawA = c.rawA;
  pair.rawB = c.rawB;
  pair.trigger = c.trigger;
  return pair;
}

bool PhysicsWorld::Impl::MakeContact(ColliderEntry* a, ColliderEntry* b, Contact& out) {
  if (!a || !b || a == b) return false;
  if (a->body && a->body == b->body) return false;
  const bool trigger = a->key.trigger || b->key.trigger;
  // Triggers need a body on one side; solid contacts are reported only when something
  // dynamic is involved, as two code-moved objects never really collide.
  if (trigger ? (!a->body && !b->body) : !(IsDynamic(a->body) || IsDynamic(b->body))) return false;
  if (a->collider->InstanceId() > b->collider->InstanceId()) std::swap(a, b);
  out.idA = a->collider->InstanceId();
  out.idB = b->collider->InstanceId();
  out.rawA = a->collider;
  out.rawB = b->collider;
  out.trigger = trigger;
  return true;
}

const PhysicsWorld::Impl::Pair* PhysicsWorld::Impl::FindFrozen(const Pair& p) const {
  auto it = std::lower_bound(frozen.begin(), frozen.end(), p);
  return it != frozen.end() && it->SameAs(p) ? &*it : nullptr;
}

void PhysicsWorld::Impl::Begin(Pair& p) {
  p.a.Reset(p.rawA);
  p.b.Reset(p.rawB);
}

void PhysicsWorld::Impl::Exit(const Pair& p) {
  if (p.trigger) events.push_back({p.a, p.b, ContactKind::TriggerExit});
}

// Contacts are those of this step's manifolds (pairs with a dynamic body) and those the
// memos keep; what began and what ended is found by comparing both with the last step.
// While no memo's contacts changed, only the manifolds' contacts are compared.
void PhysicsWorld::Impl::DeliverContacts() {
  events.clear();
  if (frozenChanged) {
    frozenChanged = false;
    frozenNext.clear();
    for (const PairMemo& m : memos)
      if (m.used)
        for (const Contact& c : m.contacts) frozenNext.push_back(PairOf(c));
    SortUnique(frozenNext);
    DiffAll();
    std::swap(frozen, frozenNext);
  } else {
    DiffManifolds();
  }
  std::swap(previous, current);
  for (std::size_t k = 0; k < events.size(); ++k) {
    Collider* a = events[k].a.Get();
    Collider* b = events[k].b.Get();
    if (!a || !b) continue;
    Notify(*a, *b, events[k].kind);
    if ((a = events[k].a.Get()) && (b = events[k].b.Get())) Notify(*b, *a, events[k].kind);
  }
}

// The memos' contacts are those of the last step: a manifold contact that began or ended
// is news only if no memo has it.
void PhysicsWorld::Impl::DiffManifolds() {
  std::size_t i = 0, j = 0;
  while (i < current.size() || j < previous.size()) {
    if (j == previous.size() || (i < current.size() && current[i] < previous[j])) {
      Pair& p = current[i++];
      if (const Pair* f = FindFrozen(p)) {
        p.a = f->a;
        p.b = f->b;
      } else {
        Begin(p);
        Enter(p);
      }
    } else if (i == current.size() || previous[j] < current[i]) {
      const Pair& p = previous[j++];
      if (!FindFrozen(p)) Exit(p);
    } else {
      current[i].a = std::move(previous[j].a);
      current[i].b = std::move(previous[j].b);
      ++i;
      ++j;
    }
  }
}

// Merges two sorted lists into one of pointers, each pair once.
void PhysicsWorld::Impl::MergeRefs(std::vector<Pair>& x, std::vector<Pair>& y, std::vector<Pair*>& out) {
  out.clear();
  std::size_t i = 0, j = 0;
  while (i < x.size() || j < y.size()) {
    Pair* p = (j == y.size() || (i < x.size() && x[i] < y[j])) ? &x[i++] : &y[j++];
    if (!out.empty() && out.back()->SameAs(*p)) continue;
    out.push_back(p);
  }
}

// Some memo's contacts changed: every contact of the last step against every one now.
void PhysicsWorld::Impl::DiffAll() {
  MergeRefs(previous, frozen, prevAll);
  MergeRefs(current, frozenNext, nowAll);
  std::size_t i = 0, j = 0;
  while (i < nowAll.size() || j < prevAll.size()) {
    if (j == prevAll.size() || (i < nowAll.size() && *nowAll[i] < *prevAll[j])) {
      Pair& p = *nowAll[i++];
      Begin(p);
      Enter(p);
    } else if (i == nowAll.size() || *prevAll[j] < *nowAll[i]) {
      Exit(*prevAll[j++]);
    } else {
      nowAll[i]->a = std::move(prevAll[j]->a);
      nowAll[i]->b = std::move(prevAll[j]->b);
      ++i;
      ++j;
    }
  }
}

void PhysicsWorld::Impl::Notify(Collider& self, Collider& other, ContactKind kind) {
  GameObject& object = self.gameObject();
  CallHooks(object, other, kind);
  Rigidbody* rb = FindAttachedBody(self);
  if (rb && &rb->gameObject() != &object) CallHooks(rb->gameObject(), other, kind);
}

}  // namespace shelter
