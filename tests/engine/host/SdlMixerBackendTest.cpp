/*
 * Measures the pitch that the mixer backend really produces. A sawtooth of known period is looped
 * through an AudioSource, SDL writes the mixed output to a raw file, and the spacing of the zero
 * crossings in that file gives the period that was played. The driver has to be chosen before the
 * device opens, and the device closed before the file is read.
 */
#include "support/EngineTest.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/host/SdlMixerBackend.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Appends the low bytes of v, least significant first, as WAV needs on any host: Put(out, 44100,
// 4) adds 44 AC 00 00.
void Put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/// A mono 16-bit WAV at 44.1 kHz of a sawtooth that rises through zero once every `period` frames.
void WriteSaw(const fs::path& path, int period, int frames) {
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4410 frames of 2 bytes give 36 +
    // 8820 = 8856.
    Put(out, 36 + frames * 2, 4);
    out += "WAVEfmt ";
    // In order: chunk length, PCM format, one channel, frames per second, bytes per second (44100
    // * 2), bytes per frame and bits per sample.
    Put(out, 16, 4), Put(out, 1, 2), Put(out, 1, 2), Put(out, 44100, 4), Put(out, 88200, 4), Put(out, 2, 2), Put(out, 16, 2);
    out += "data";
    Put(out, frames * 2, 4);
    // With a period of 100 the samples climb from -8000 through 0 at frame 50 to 7840, then drop
    // back. The drop crosses zero downwards, so it isn't counted.
    for (int i = 0; i < frames; ++i) Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(-8000 + 16000 * (i % period) / period)), 2);
    std::ofstream(path, std::ios::binary) << out;
}

/// SDL's disk driver writes what the mixer plays to a file, so the pitch can be measured with
/// no sound card.
class SdlMixerBackendTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("bidtown-mixer-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        // The clip is 0.1 s long and ends 10 frames into a period, so one gap in each pass is 110
        // frames. The average is then at most about 4410 / 44 = 100.2, within the tolerance of
        // 0.5.
        WriteSaw(dir / "saw.wav", 100, 4410);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The environment belongs to the whole process, so a later test would otherwise open the
        // disk driver too.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir);
    }
    /// Frames between upward zero crossings of the left channel, over what was played.
    double PlayedPeriod(float pitch) {
        const std::string file = (dir / ("out" + std::to_string(pitch) + ".raw")).string();
        // SDL reads these when the audio device is opened, so they must be set before Open. The
        // pitch in the file name keeps the runs apart.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        {
            auto backend = std::make_unique<SdlMixerBackend>();
            std::string error;
            // -1 tells the caller that the device did not open, while 0 means that it played but
            // gave fewer than two crossings.
            if (!backend->Open(error)) return -1.0;
            Audio::SetBackend(std::move(backend));
            auto* source = GameObject::Create("Engine")->AddComponent<AudioSource>();
            source->clip = AudioClip::Load((dir / "saw.wav").string());
            source->SetLoop(true);
            source->SetPitch(pitch);
            source->Play();
            // The mixer plays on a thread of its own in real time. 300 ms is about three passes of
            // the clip at pitch 1, so the loop itself is covered.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Audio::SetBackend(nullptr);  // closes the device, flushing the file
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        const auto* s = reinterpret_cast<const std::int16_t*>(bytes.data());
        // A frame is two 16-bit channels, 4 bytes, so s[2 * f] is the left sample of frame f.
        const std::size_t frames = bytes.size() / 4;
        std::size_t first = 0, last = 0, crossings = 0;
        for (std::size_t f = 1; f < frames; ++f)
            if (s[2 * (f - 1)] < 0 && s[2 * f] >= 0) {
                if (crossings++ == 0) first = f;
                last = f;
            }
        // n crossings enclose n - 1 periods: crossings at 50, 150 and 250 give 200 / 2 = 100.
        return crossings > 1 ? static_cast<double>(last - first) / static_cast<double>(crossings - 1) : 0.0;
    }
    fs::path dir;
};

}  // namespace

TEST_F(SdlMixerBackendTest, ALoopPlaysAtItsSourcesPitch) {
    const double plain = PlayedPeriod(1.0f);
    if (plain < 0.0) GTEST_SKIP() << "SDL has no disk audio driver here";
    EXPECT_NEAR(plain, 100.0, 0.5);
    EXPECT_NEAR(PlayedPeriod(2.0f), 50.0, 0.5) << "pitch 2 should halve the period";
    EXPECT_NEAR(PlayedPeriod(0.5f), 200.0, 1.0) << "pitch 0.5 should double it";
}
