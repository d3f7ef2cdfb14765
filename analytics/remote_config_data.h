#pragma once
// Records for remote A/B-test settings. Nothing in the game fills them yet; they are here
// so a remote value can be read into them without new plumbing.
#include <string>

#include "platform/engine.h"

namespace ub {

struct BaseConfigData {
  std::string test_data;
  void CopyData(const BaseConfigData& other) { *this = other; }
};

struct ABTestData {
  int version_id = 0;
  bool allow_report = false;
  void CopyData(const ABTestData& other) { *this = other; }
};

struct FightWithSkillData : ABTestData {
  bool start_with_skill = true;
  int deny_accept_clamp = 3;
  int count_deny_suggest_threshold = 6;
  int lose_add = 2;
  void CopyData(const FightWithSkillData& other) { *this = other; }
};

struct LuckyWheelData : ABTestData {
  int n_free = 1;
  int daily_lucky_count = 0;
  void CopyData(const LuckyWheelData& other) { *this = other; }
};

struct InGameBuffSkillData : ABTestData {
  bool enable = true;
  int left_skill = 0;
  int right_skill = 2;
  int free_time = 1;
  float delay_duration = 18;
  void CopyData(const InGameBuffSkillData& other) { *this = other; }
};

class RemoteConfigDataManager : public SingleInstance<RemoteConfigDataManager> {
 public:
  static constexpr float random_bonus_rate = 0.01f;

 protected:
  void Awake() override { ClaimInstance(false); }
};

}  // namespace ub
