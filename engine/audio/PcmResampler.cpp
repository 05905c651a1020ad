/*
 * Turns a fractional read position into output frames. Render blends the two source frames around
 * the position, then moves it on by the rate; Seek places it directly. The position carries over
 * between Render calls, so consecutive buffers join without a jump.
 */
#include "engine/audio/PcmResampler.h"

#include <algorithm>
#include <cmath>

namespace engine {

PcmResampler::PcmResampler(const std::int16_t* samples, std::size_t frames, int channels, bool loop)
    : samples_(samples), frames_(samples ? frames : 0), channels_(std::max(1, channels)), loop_(loop) {}

void PcmResampler::Seek(double frame) {
    const double n = static_cast<double>(frames_);
    // Negated so that NaN, like a negative frame, goes to the start.
    if (!(frame >= 0.0)) frame = 0.0;
    if (loop_ && n > 0.0) frame = std::fmod(frame, n);
    position_ = frame;
}

void PcmResampler::Render(std::int16_t* out, std::size_t frames, double rate) {
    const std::size_t ch = static_cast<std::size_t>(channels_);
    if (std::isnan(rate)) rate = 1.0;
    rate = std::clamp(rate, 1.0 / 16.0, 16.0);
    const double n = static_cast<double>(frames_);
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* o = out + f * ch;
        if (frames_ == 0 || position_ >= n) {
            std::fill(o, o + ch, std::int16_t{0});
            continue;
        }
        const std::size_t i = static_cast<std::size_t>(position_);
        // At position 2.25, i is 2 and t is 0.25: samples 100 and 200 give 125.
        const double t = position_ - static_cast<double>(i);
        // The frame after the last is the first when looping; a plain clip holds its last.
        const std::size_t j = i + 1 < frames_ ? i + 1 : (loop_ ? 0 : i);
        const std::int16_t* a = samples_ + i * ch;
        const std::int16_t* b = samples_ + j * ch;
        for (std::size_t c = 0; c < ch; ++c)
            o[c] = static_cast<std::int16_t>(std::lround(a[c] + (b[c] - a[c]) * t));
        position_ += rate;
        // One step can pass a short loop several times: with 4 frames, 3.5 + 10 = 13.5 wraps to
        // 1.5.
        if (loop_ && position_ >= n) position_ = std::fmod(position_, n);
    }
}

}  // namespace engine
