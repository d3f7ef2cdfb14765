#include "core/segment_generator.h"

#include <vector>

namespace ub {
namespace {

// The first free object of a pool, shown again; null when all are in use.
template <class T>
T* TakeFree(std::vector<Ref<T>>& pool) {
  std::erase_if(pool, [](const Ref<T>& r) { return !r || r->gameObject().isDestroying(); });
  for (const Ref<T>& r : pool) {
    GameObject& o = r->gameObject();
    if (o.activeInHierarchy()) continue;
    o.SetActive(true);
    return r.Get();
  }
  return nullptr;
}

// A new object from a template (a bare element without one), with the component it
// must carry.
template <class T>
T& MakeFrom(const UITemplate& prefab, GameObject& holder, const char* bareName) {
  GameObject& o = prefab ? prefab(holder) : holder.AddChild(bareName);
  o.SetActive(true);
  if (T* t = o.template GetComponent<T>()) return *t;
  return o.template AddComponent<T>();
}

}  // namespace

Segment& SegmentPool::GenNewSegment(GameObject& holder) {
  if (Segment* free = TakeFree(pool)) return *free;
  Segment& made = MakeFrom<Segment>(prefab, holder, "segment");
  pool.emplace_back(&made);
  return made;
}

Image& SegmentGenerator::GenNewDot() {
  if (Image* free = TakeFree(dotPool)) return *free;
  Image& made = MakeFrom<Image>(dotPrefab, gameObject(), "dot");
  dotPool.emplace_back(&made);
  return made;
}

Segment& SegmentGenerator::GenNewSegment(SegmentType type) { return GetPool(type).GenNewSegment(gameObject()); }

SegmentPool& SegmentGenerator::GetPool(SegmentType type) {
  // A generator without pools is a wiring mistake of the screen that made it; plain
  // segments keep the board usable while the log says what is wrong.
  if (listPools.empty()) {
    Log::Error("SegmentGenerator has no segment pool; using plain segments");
    listPools.push_back({type, {}, {}});
  }
  for (SegmentPool& p : listPools)
    if (p.type == type) return p;
  return listPools.front();
}

}  // namespace ub
