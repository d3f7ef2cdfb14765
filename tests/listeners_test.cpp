/*
 * Checks the rules of Listeners: callbacks run in the order they were added, one per key, where
 * the key is an owner with its method or an explicit address. The tests add, remove and raise,
 * then compare a log or a counter, including changes made while a raise is running. The last test
 * runs the same rules through a component whose game object is destroyed.
 */
#include "engine/listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world.h"

namespace ub {
namespace {

// The two methods log in different forms, "a:1" and "a-other:1", so the log shows which method of
// which owner was called and in what order.
struct Recorder : Object {
  std::vector<std::string>* log;
  std::string name;
  Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  void Hit(int v) { log->push_back(name + ":" + std::to_string(v)); }
  void Other(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
};

TEST(Listeners, AddIsIdempotentPerOwnerAndMethodAndKeepsOrder) {
  std::vector<std::string> log;
  Recorder a(&log, "a"), b(&log, "b");
  Listeners<int> list;
  list.Raise(0);  // empty: nothing happens
  list.Add(a, &Recorder::Hit);
  list.Add(b, &Recorder::Hit);
  list.Add(a, &Recorder::Other);
  list.Add(a, &Recorder::Hit);  // moves a.Hit to the end, not a second copy
  list.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a-other:1", "a:1"}));

  log.clear();
  list.Remove(a, &Recorder::Other);
  list.Remove(b, &Recorder::Other);  // never added: no effect
  list.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b:2", "a:2"}));
}

TEST(Listeners, ExplicitKeysAreIdentity) {
  int calls = 0;
  static const char kKey = 0;
  Listeners<> list;
  list.Add(&kKey, [&] { calls += 1; });
  list.Add(&kKey, [&] { calls += 10; });  // same key replaces
  list.Raise();
  EXPECT_EQ(calls, 10);
  list.Remove(&kKey);
  list.Raise();
  EXPECT_EQ(calls, 10);
}

TEST(Listeners, ChangesDuringRaiseUseTheSnapshot) {
  std::vector<std::string> log;
  Listeners<> list;
  // The four keys hold the same value; only their addresses tell the callbacks apart.
  static const char first = 0, second = 0, third = 0, added = 0;
  bool once = false;
  list.Add(&first, [&] {
    log.push_back("first");
    list.Remove(&second);  // removed: skipped now
    if (!std::exchange(once, true)) list.Add(&added, [&] { log.push_back("added"); });  // waits for the next raise
  });
  list.Add(&second, [&] { log.push_back("second"); });
  list.Add(&third, [&] {
    log.push_back("third");
    list.Remove(&third);  // removing itself while called is safe
  });
  list.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  log.clear();
  // By now second and third are gone, and `once` keeps first from adding its callback again, so
  // just first and added are left.
  list.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Listeners, CallbacksOfDeletedOwnersAreSkipped) {
  std::vector<std::string> log;
  Listeners<int> list;
  auto a = std::make_unique<Recorder>(&log, "a");
  Recorder b(&log, "b");
  list.Add(*a, &Recorder::Hit);
  list.Add(b, &Recorder::Hit);
  a.reset();
  list.Raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"b:3"}));
  // After the raise the entry of the deleted owner no longer counts.
  EXPECT_EQ(list.Size(), 1u);
}

struct Listener : Component {
  Listeners<>* source = nullptr;
  int* calls = nullptr;
  // Nothing here removes the callback again; the test relies on the destroyed owner being skipped.
  void Start() override { source->Add(*this, &Listener::Heard); }
  void Heard() { ++*calls; }
};

TEST(Listeners, DestroyedComponentStopsHearingAfterTheFrame) {
  test::World w;
  Listeners<> event;
  int calls = 0;
  auto& l = w.Object().AddComponent<Listener>();
  l.source = &event;
  l.calls = &calls;
  // Start subscribes during this frame, so `source` has to be set before it and the first raise
  // has to come after it.
  w.Frames(1);
  event.Raise();
  w.engine.Destroy(l.gameObject());
  w.Frames(1);
  event.Raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ub
