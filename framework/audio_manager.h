#pragma once
// The game's one sound switch. Every sound effect goes through PlaySound, so turning
// sound off silences the whole game without each component knowing about the setting.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace ub {

class AudioManager : public SingleInstance<AudioManager> {
 public:
  // Stored as an int: 1 is on; a missing key is on; anything else is off.
  static inline const std::string AUDIO_ON_OFF_KEY = "AUDIO_ON_OFF_KEY";

  bool isSoundOn = true;
  // Kept for background music; the game has none, so it stays empty.
  std::vector<Ref<AudioSource>> listPlayingBGMSource;

  // Change the setting and write it to disk at once.
  static void TurnOnSound();
  static void TurnOffSound();

  // While sound is on: a one-shot overlaps whatever `source` is playing; otherwise the
  // clip becomes the source's own clip and loops. While off nothing plays, and nothing
  // is kept to play later. Sounds already playing are never stopped.
  static void PlaySound(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool isOneShot);
  // While sound is on, plays the source's own clip with looping set to `isLoop`.
  static void PlaySound(AudioSource& source, bool isLoop);

  // Reads the stored setting into isSoundOn.
  static void LoadSoundSetting();

 protected:
  void Awake() override;

 private:
  static void SetSound(bool on);
  static bool CanPlay();
  static void PlayLooped(AudioSource& source, std::shared_ptr<const AudioClip> clip);
};

}  // namespace ub
