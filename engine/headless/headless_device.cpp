/*
 * Plays the machine's part in memory: queued input is handed over at the next poll, while sounds
 * and addresses are only recorded for the caller to inspect.
 */
#include "engine/headless/headless_device.h"

#include "engine/audio_clip.h"
#include "engine/render/glyph_coverage.h"

namespace ub {

HeadlessDevice::HeadlessDevice(Int2 screenSize) : screenSize_(screenSize) {}
HeadlessDevice::~HeadlessDevice() = default;

bool HeadlessDevice::CanDrawCharacter(char32_t c) const {
  // Built on the first question, so runs that never ask don't pay for it.
  if (!glyphs_) glyphs_ = std::make_unique<GlyphCoverage>();
  return glyphs_->Has(c);
}

void HeadlessDevice::PollInput(std::vector<InputEvent>& out) {
  out.insert(out.end(), queued_.begin(), queued_.end());
  queued_.clear();
}

uint64_t HeadlessDevice::PlayClip(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  // Voice numbers start at 1, so 0 means nothing was played or recorded.
  if (!clip) return 0;
  uint64_t voice = nextVoice_++;
  played_.push_back({clip->name, volume, loop, voice, now_});
  return voice;
}

bool HeadlessDevice::OpenUrl(const std::string& url) {
  opened_.push_back(url);
  return true;
}

void HeadlessDevice::Render(Engine& engine) {
  if (renderer_) renderer_->Draw(engine);
}

}  // namespace ub
