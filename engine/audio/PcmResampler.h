#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Plays interleaved 16-bit PCM at a changing rate: each output frame steps `rate` source
/// frames, reading between samples by linear interpolation. The mixer has no pitch of its own,
/// so the window's backend writes a pitched voice's stream with this. It keeps a pointer to the
/// samples, which must outlive it; it allocates nothing, so it can run on the audio thread.
class PcmResampler {
public:
    PcmResampler() = default;
    /// `frames` frames of `channels` samples each. A looping source wraps from its last frame
    /// to its first (and reads between them across the seam); a plain one ends in silence.
    PcmResampler(const std::int16_t* samples, std::size_t frames, int channels, bool loop);

    /// Writes `frames` output frames (interleaved like the source) and advances. Rates are
    /// clamped to 1/16..16; NaN plays at 1.
    void Render(std::int16_t* out, std::size_t frames, double rate);
    /// Source frames from the start (wrapped when looping).
    double position() const { return position_; }
    void Seek(double frame);
    /// A plain source played past its end.
    bool finished() const { return !loop_ && position_ >= static_cast<double>(frames_); }

private:
    const std::int16_t* samples_ = nullptr;
    std::size_t frames_ = 0;
    int channels_ = 1;
    bool loop_ = false;
    double position_ = 0.0;
};

}  // namespace engine
