#include "core/segment_generator.h"

#include <unordered_set>
#include <vector>

namespace ub {
namespace {

// Objects of the lap looked at per request: enough to find, in time, an object whose
// hiding was never told (hidden before it was first shown), without a search over all.
constexpr int kLapSteps = 4;

bool IsFree(GameObject* o) { return o && !o->isDestroying() && !o->activeInHierarchy(); }

// A free object of a pool, shown again; null when none is known to be free. Objects told
// hidden come first, in the order hidden; then a few steps of the lap over the pool, which
// also drops objects destroyed with their boards.
template <class T>
T* TakeFree(std::vector<Ref<T>>& pool, FreedObjects& freed) {
  T* found = nullptr;
  HiddenObjects& hidden = *freed.hidden;
  while (!found && !hidden.empty()) {
    GameObject* o = hidden.front().Get();
    hidden.pop_front();
    if (IsFree(o)) found = o->GetComponent<T>();
  }
  for (int step = 0; !found && step < kLapSteps && !pool.empty(); ++step) {
    if (freed.lap >= pool.size()) freed.lap = 0;
    T* t = pool[freed.lap].Get();
    if (!t || t->gameObject().isDestroying()) {  // gone with its board: dropped
      pool[freed.lap] = std::move(pool.back());
      pool.pop_back();
      continue;
    }
    ++freed.lap;
    if (IsFree(&t->gameObject())) found = t;
  }
  if (found) found->gameObject().SetActive(true);
  return found;
}

// Adds a new object; objects destroyed with their boards are dropped when the list is
// full, and the list then has at least half its room free, so growing stays linear.
template <class T>
void Add(std::vector<Ref<T>>& pool, T& made) {
  if (pool.size() == pool.capacity()) {
    std::erase_if(pool, [](const Ref<T>& r) { return !r || r->gameObject().isDestroying(); });
    if (pool.size() * 2 > pool.capacity()) pool.reserve(pool.capacity() * 2 + 4);
  }
  pool.emplace_back(&made);
}

// A new object from a template (a bare element without one), with the component it
// must carry and the member that reports its hiding.
template <class T>
T& MakeFrom(const UITemplate& prefab, GameObject& holder, const char* bareName, const FreedObjects& freed) {
  GameObject& o = prefab ? prefab(holder) : holder.AddChild(bareName);
  o.SetActive(true);
  PoolMember* member = o.template GetComponent<PoolMember>();
  if (!member) member = &o.template AddComponent<PoolMember>();
  member->hidden = freed.hidden;
  if (T* t = o.template GetComponent<T>()) return *t;
  return o.template AddComponent<T>();
}

}  // namespace

Segment& SegmentPool::GenNewSegment(GameObject& holder) {
  if (Segment* free = TakeFree(pool, freed)) return *free;
  Segment& made = MakeFrom<Segment>(prefab, holder, "segment", freed);
  Add(pool, made);
  return made;
}

Image& SegmentGenerator::GenNewDot() {
  if (Image* free = TakeFree(dotPool, freedDots_)) return *free;
  Image& made = MakeFrom<Image>(dotPrefab, gameObject(), "dot", freedDots_);
  Add(dotPool, made);
  return made;
}

Segment& SegmentGenerator::GenNewSegment(SegmentType type) { return GetPool(type).GenNewSegment(gameObject()); }

SegmentPool& SegmentGenerator::GetPool(SegmentType type) {
  // A generator without pools is a wiring mistake of the screen that made it; plain
  // segments keep the board usable while the log says what is wrong.
  if (listPools.empty()) {
    Log::Error("SegmentGenerator has no segment pool; using plain segments");
    listPools.push_back({type, {}, {}, {}});
  }
  for (SegmentPool& p : listPools)
    if (p.type == type) return p;
  return listPools.front();
}

void PoolMember::OnDisable() {
  std::shared_ptr<HiddenObjects> list = hidden.lock();
  if (!list) return;
  // Objects hidden and shown again without being lent would pile up: past a power of two,
  // keep only those still free, once each, in their order.
  const size_t n = list->size();
  if (n >= 64 && (n & (n - 1)) == 0) {
    std::unordered_set<GameObject*> kept;
    std::erase_if(*list, [&kept](const Ref<GameObject>& r) { return !IsFree(r.Get()) || !kept.insert(r.Get()).second; });
  }
  list->emplace_back(&gameObject());
}

}  // namespace ub
