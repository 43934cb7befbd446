// Everything that reaches into Bullet's own fields rather than its interface: the broad
// phase's trees, stage lists and counters (a static collider's proxy made where it ends
// up, the trees kept balanced, no re-optimisation of the resting tree in a steady step),
// and the pair's spare field that points at the memo of a pair no force moves. Written
// against Bullet 3.24
// (tests/engine/physics/BulletVersionTests.cpp): when Bullet changes, this file is the one
// to read against btDbvtBroadphase.cpp and btCollisionDispatcher.cpp again.
#include "engine/physics/BulletVersion.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace shelter {

int BulletHeaderVersion() { return BT_BULLET_VERSION; }
int BulletLibraryVersion() { return btGetVersion(); }

namespace {

// Pairs a new leaf with every leaf its box overlaps, as Bullet pairs a proxy it makes.
struct OverlapCollector final : btDbvt::ICollide {
  btDbvtBroadphase* broadphase = nullptr;
  btDbvtProxy* proxy = nullptr;
  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btDbvtProxy*>(leaf->data);
    if (other == proxy) return;
    broadphase->m_paircache->addOverlappingPair(proxy, other);
    // Counted as Bullet counts its own, so the next step's clean-up looks over as many pairs.
    ++broadphase->m_newpairs;
  }
};

}  // namespace

// Bullet re-optimises its resting tree a little in every step once a leaf has settled into
// it: m_fupdates percent of its leaves (at least one) are taken out and put back in, step
// after step until m_fixedleft has counted down the whole tree. On a big scene that is
// thousands of leaves that never move, re-inserted in steps where nothing happened. It is
// safe to leave out: the work only reshapes the tree, and what the tree holds (so which
// pairs and ray hits it yields) stays the same; the shape is looked after by
// KeepTreesBalanced, which rebuilds a tree whenever it has doubled. So the resting tree is
// left alone in a steady step: no percentage, and the countdown cleared after every step
// (m_fupdates of 0 alone would still re-insert one leaf a step). The tree's shape decides
// the order in which new pairs are found, and with it the order Bullet solves contacts in,
// so a run's floating-point details (where a pushed body ends up) differ from those of a
// build that re-optimises.
void PhysicsWorld::Impl::TuneBroadphase() {
  // A box moving less than this (a shaken crate and its pieces) stays inside its fattened
  // broad-phase box and is not re-paired; the narrow phase still decides every contact.
  gDbvtMargin = 0.2f;
  broadphase->m_fupdates = 0;
}

// A static collider's proxy, made where it ends up: in the broad phase's resting tree,
// with the box the world would give it. Bullet's createProxy puts every new proxy in its
// tree of moving leaves, the world's box (grown for contacts) then moves it there once
// more, and a step or two later it is moved again into the resting tree: three
// insertions and two pair searches for a collider that never moves, paid thousands of
// times on a big scene's load. The proxy is Bullet's own (allocated and listed as its
// createProxy does), so destroyProxy frees it and a move (setAabb) takes it out of the
// resting tree as it would any settled leaf.
btBroadphaseProxy* PhysicsWorld::Impl::CreateRestingProxy(btCollisionObject& obj, int group, int mask) {
  btVector3 lo, hi;
  obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
  // The margin btCollisionWorld::updateSingleAabb adds, so the box is the one a later
  // update of this object compares with.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  lo -= threshold;
  hi += threshold;
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(lo, hi, &obj, group, mask);
  proxy->m_uniqueId = ++broadphase->m_gid;
  proxy->stage = btDbvtBroadphase::STAGECOUNT;
  btDbvtProxy*& resting = broadphase->m_stageRoots[btDbvtBroadphase::STAGECOUNT];
  proxy->links[0] = nullptr;
  proxy->links[1] = resting;
  if (resting) resting->links[0] = proxy;
  resting = proxy;
  const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
  proxy->leaf = broadphase->m_sets[1].insert(box, proxy);
  // Both trees: objects that stopped moving (a kinematic group at rest) live in the
  // resting one too.
  OverlapCollector overlaps;
  overlaps.broadphase = broadphase.get();
  overlaps.proxy = proxy;
  for (btDbvt& tree : broadphase->m_sets) tree.collideTV(tree.m_root, box, overlaps);
  return proxy;
}

// Bullet's box tree takes each new leaf down the branch nearest to it and only rebalances a
// little per step, so a scene's thousands of static colliders, placed in the order of the
// file (rows of junk), make a deep chain that every later insertion walks: loading grows
// with the square of the scene. The tree is rebuilt balanced whenever it has doubled since
// its last rebuild, which keeps insertion logarithmic for linear total work. The small
// bottom-up threshold matters: Bullet's bottom-up pass is cubic in its group size.
void PhysicsWorld::Impl::KeepTreesBalanced() {
  broadphase->m_fixedleft = 0;  // no re-insertions of resting leaves (TuneBroadphase)
  for (std::size_t i = 0; i < balancedLeaves.size(); ++i) {
    btDbvt& tree = broadphase->m_sets[i];
    balancedLeaves[i] = std::min(balancedLeaves[i], tree.m_leaves);  // shrunk since: count from here
    if (tree.m_leaves < kBalanceFrom || tree.m_leaves < 2 * balancedLeaves[i]) continue;
    tree.optimizeTopDown(4);
    balancedLeaves[i] = tree.m_leaves;
  }
}

void PhysicsWorld::Impl::RemoveObject(ColliderEntry& c) {
  btCollisionObject* obj = c.object.get();
  if (obj->getWorldArrayIndex() >= 0) {
    world->removeCollisionObject(obj);
    return;
  }
  if (btBroadphaseProxy* proxy = obj->getBroadphaseHandle()) {
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
    broadphase->destroyProxy(proxy, dispatcher.get());
    obj->setBroadphaseHandle(nullptr);
  }
}

void PhysicsWorld::Impl::RemoveGroupObject(GroupEntry& g) {
  btCollisionObject* obj = g.object.get();
  if (btBroadphaseProxy* proxy = obj->getBroadphaseHandle()) {
    broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
    broadphase->destroyProxy(proxy, dispatcher.get());
    obj->setBroadphaseHandle(nullptr);
  }
  g.inWorld = false;
}

bool PhysicsWorld::Impl::SameRelative(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
  for (int r = 0; r < 3; ++r)
    if ((a.getBasis()[r] - b.getBasis()[r]).length2() > kTolerance * kTolerance) return false;
  return true;
}

void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  Impl& impl = static_cast<Dispatcher&>(d).impl;
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject()) {
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    return;
  }
  const btTransform relative = o0->getWorldTransform().inverseTimes(o1->getWorldTransform());
  PairMemo* memo = nullptr;
  if (pair.m_internalTmpValue > 0) {
    memo = &impl.memos[static_cast<std::size_t>(pair.m_internalTmpValue - 1)];
    if (!memo->used || memo->proxy0 != pair.m_pProxy0 || memo->proxy1 != pair.m_pProxy1) memo = nullptr;
  }
  if (memo && memo->shape0 == o0->getCollisionShape() && memo->shape1 == o1->getCollisionShape() &&
      memo->revision0 == o0->getUserIndex2() && memo->revision1 == o1->getUserIndex2() &&
      SameRelative(memo->relative, relative)) {
    memo->step = impl.steps;
    return;
  }
  if (!memo) {
    std::size_t index = impl.memos.size();
    if (impl.freeMemos.empty()) {
      impl.memos.emplace_back();
    } else {
      index = impl.freeMemos.back();
      impl.freeMemos.pop_back();
    }
    memo = &impl.memos[index];
    memo->used = true;
    memo->proxy0 = pair.m_pProxy0;
    memo->proxy1 = pair.m_pProxy1;
    pair.m_internalTmpValue = static_cast<int>(index + 1);
  }
  memo->shape0 = o0->getCollisionShape();
  memo->shape1 = o1->getCollisionShape();
  memo->revision0 = o0->getUserIndex2();
  memo->revision1 = o1->getUserIndex2();
  memo->relative = relative;
  memo->step = impl.steps;
  btCollisionDispatcher::defaultNearCallback(pair, d, info);
  impl.Harvest(pair, *memo, d);
}

// Reads the contacts of a freshly tested pair no force moves into its memo, then drops
// Bullet's algorithm and manifolds for it: the next test starts afresh anyway.
void PhysicsWorld::Impl::Harvest(btBroadphasePair& pair, PairMemo& memo, btCollisionDispatcher& d) {
  harvest.clear();
  if (pair.m_algorithm) {
    manifoldArray.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(manifoldArray);
    for (int i = 0; i < manifoldArray.size(); ++i) {
      const btPersistentManifold* m = manifoldArray[i];
      Contact c;
      if (ReadManifold(*m, c)) harvest.push_back(c);
    }
    pair.m_algorithm->~btCollisionAlgorithm();
    d.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
  }
  std::sort(harvest.begin(), harvest.end());
  harvest.erase(std::unique(harvest.begin(), harvest.end(),
                            [](const Contact& x, const Contact& y) { return x.idA == y.idA && x.idB == y.idB; }),
                harvest.end());
  if (harvest == memo.contacts) return;
  memo.contacts.assign(harvest.begin(), harvest.end());
  frozenChanged = true;
}

// Memos of pairs that are gone (every live pair passes the near callback each step).
void PhysicsWorld::Impl::SweepMemos() {
  for (std::size_t i = 0; i < memos.size(); ++i) {
    PairMemo& m = memos[i];
    if (!m.used || m.step == steps) continue;
    m.used = false;
    if (!m.contacts.empty()) frozenChanged = true;
    m.contacts.clear();
    freeMemos.push_back(i);
  }
}

}  // namespace shelter
