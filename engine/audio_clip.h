#pragma once
// A sound held in memory, ready to hand to the audio device.
#include <string>
#include <vector>

namespace ub {

struct AudioClip {  // mono float PCM in [-1, 1]
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;

  double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace ub
