#pragma once
// Calls a backend and waits for its answer on the main-thread queue, as the frame loop
// would deliver it; checks that no answer comes inside the call.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/main_queue.h"
#include "platform/backend.h"

namespace ub::test {

template <class Result>
struct Outcome {
  std::optional<Result> result;
  std::optional<BackendError> error;
  BackendErrorCode code() const { return error ? error->code : BackendErrorCode::None; }
};

// call(onResult, onError) makes one backend call.
template <class Result, class Call>
Outcome<Result> Await(MainQueue& queue, Call call) {
  Outcome<Result> out;
  int answers = 0;
  call([&](const Result& r) { out.result = r, ++answers; }, [&](const BackendError& e) { out.error = e, ++answers; });
  EXPECT_EQ(answers, 0) << "answered inside the call";
  // A guard against a backend that never answers, not a measure of speed.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (answers == 0 && std::chrono::steady_clock::now() < giveUp) {
    queue.Drain();
    if (answers == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(answers, 1) << "a call must answer exactly once";
  return out;
}

}  // namespace ub::test
