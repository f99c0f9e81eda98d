#pragma once
// The device of tests and headless runs: nothing is heard, and playback moves on by the
// engine's frame time, so a clip started before a frame has advanced by that frame's
// deltaTime when the frame's components look at it, and ends on the frame its time reaches
// its length.
#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
  protected:
    void AdvanceClock(float dt) override;

  private:
    // Fractions of a frame left over, so odd frame times add up to the right sample count.
    double pendingFrames_ = 0.0;
};

}  // namespace engine
