/*
 * Checks how clips get their length from sound files and how sources start, stop and report
 * playing. The file tests write small WAV and Ogg files into a temporary directory that the
 * fixture makes and removes around each test. The playback tests use clips created with a given
 * length, advance time through the fixture's frame and second steps, and read what the silent
 * backend recorded. Those records pile up within a test, so the expected counts depend on the
 * order of the calls before them.
 */
#include "support/EngineTest.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// Appends the low `bytes` bytes of `v`, lowest first, as RIFF wants its numbers: 44100 (0xAC44) in
// 4 bytes becomes 44 AC 00 00.
void Put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

/// A PCM WAV of `frames` frames of silence.
void WriteWav(const fs::path& path, int rate, int channels, int bits, std::uint32_t frames) {
    // A frame holds one sample for each channel: 33075 stereo frames of 16 bits make 33075 * 2 * 2
    // = 132300 bytes.
    std::uint32_t dataBytes = frames * channels * (bits / 8);
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    // Format 1 is plain PCM; the fields after it are channels, frame rate, bytes per second, bytes
    // per frame and bits per sample.
    Put(out, 1, 2);
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * bits / 8, 4);
    Put(out, channels * bits / 8, 2);
    Put(out, bits, 2);
    out += "data";
    Put(out, dataBytes, 4);
    out.append(dataBytes, '\0');
    std::ofstream(path, std::ios::binary) << out;
}

/// An Ogg Vorbis file of `frames` mono frames of a quiet tone, encoded with libvorbisenc.
void WriteOgg(const fs::path& path, int rate, long frames) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // The ASSERT macros return from the function on failure, which is why this helper must return
    // void.
    ASSERT_EQ(vorbis_encode_init_vbr(&vi, 1, rate, 0.1f), 0);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // Flushing forces the three header packets out at once, because Vorbis requires the audio to
    // begin on a fresh page.
    while (ogg_stream_flush(&os, &page)) {
        std::fwrite(page.header, 1, page.header_len, f);
        std::fwrite(page.body, 1, page.body_len, f);
    }
    long written = 0;
    bool eos = false;
    while (!eos) {
        // 88641 frames go in as 86 chunks of 1024 and one of 577. After that the chunk is 0 and
        // the branch below ends the stream.
        long chunk = std::min(1024L, frames - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            // The phase counts from the start of the file, so the tone runs on without a click
            // between chunks.
            for (long i = 0; i < chunk; ++i) buffer[0][i] = 0.1f * std::sin(0.05f * static_cast<float>(written + i));
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            written += chunk;
        } else {
            // Submitting zero samples marks the end of the stream. The encoder then releases its
            // last blocks, and the final page carries the flag that ends the outer loop.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One chunk may yield no block or several, so blocks, packets and pages are each drained
        // before more samples go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    std::fwrite(page.header, 1, page.header_len, f);
                    std::fwrite(page.body, 1, page.body_len, f);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    std::fclose(f);
    // Teardown runs in reverse of the setup; the info goes last because the encoder state refers
    // to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The random suffix keeps runs that share the temporary directory from writing over each
        // other's files.
        dir = fs::temp_directory_path() / ("bidtown-audio-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir;
};

}  // namespace

TEST_F(AudioTest, ClipLengthsComeFromTheFiles) {
    struct Row {
        const char* file;
        int rate, channels, bits;
        std::uint32_t frames;
        float seconds;
    };
    // The rows differ in what a wrong formula would trip on: counting samples instead of frames
    // would make Stereo 3 seconds, and assuming 16 bits would make Byte 0.125.
    const Row wavs[] = {
        {"Tick.wav", 44100, 1, 16, 44100, 1.0f},
        {"Stereo.wav", 22050, 2, 16, 33075, 1.5f},
        {"Byte.wav", 8000, 1, 8, 2000, 0.25f},
    };
    for (const Row& row : wavs) {
        WriteWav(dir / row.file, row.rate, row.channels, row.bits, row.frames);
        auto clip = AudioClip::Load((dir / row.file).string());
        EXPECT_TRUE(clip->loaded()) << row.file;
        EXPECT_NEAR(clip->length(), row.seconds, 1e-5f) << row.file;
        EXPECT_EQ(clip->frequency(), row.rate);
    }
    // 88641 frames at 44100 are 2.01 seconds. The odd 441 frames show up a length rounded to whole
    // seconds, and the tolerance below is under five frames.
    WriteOgg(dir / "Music.ogg", 44100, 88200 + 441);
    auto ogg = AudioClip::Load((dir / "Music.ogg").string());
    EXPECT_EQ(ogg->name, "Music");
    EXPECT_NEAR(ogg->length(), 2.01f, 1e-4f);

    // LoadSound finds either kind by name in the sounds folder.
    AudioClip::SetSoundsFolder(dir.string());
    EXPECT_NEAR(AudioClip::LoadSound("Music")->length(), 2.01f, 1e-4f);
    EXPECT_NEAR(AudioClip::LoadSound("Tick")->length(), 1.0f, 1e-5f);
    AudioClip::SetSoundsFolder("");
}

TEST_F(AudioTest, BadClipFilesGiveAnErrorAndLengthZero) {
    std::ofstream(dir / "Text.wav") << "this is not audio";
    std::ofstream(dir / "Fake.ogg") << "OggS but nothing after it";
    // Opening the stream is enough to create the file with no bytes in it.
    std::ofstream(dir / "Empty.wav");
    std::string riff = "RIFF\x10\0\0\0WAVEjunkjunk";
    std::ofstream(dir / "Truncated.wav", std::ios::binary) << riff;
    for (const char* name : {"Missing.wav", "Text.wav", "Fake.ogg", "Empty.wav", "Truncated.wav"}) {
        // Cleared for each file, so that an error logged for an earlier one cannot satisfy the
        // check below.
        log.Clear();
        std::string path = (dir / name).string();
        auto clip = AudioClip::Load(path);
        // A failed load still hands back a clip object, so callers test loaded() and not the
        // pointer.
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->loaded()) << name;
        EXPECT_EQ(clip->length(), 0.0f) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << "the error names " << name;
    }
}

TEST_F(AudioTest, SourcesPlayByClipLengthOnRealTime) {
    auto* source = GameObject::Create("Slot13")->AddComponent<AudioSource>();
    auto tick = AudioClip::Create("Tick", 1.0f);
    auto cash = AudioClip::Create("Cash", 0.5f);
    source->clip = tick;
    Frames(1);
    SilentAudioBackend* silent = Audio::silent();
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0.0f);  // sound keeps going during a pause
    Seconds(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 0.02f);
    source->Play();  // a new tick restarts it rather than overlapping
    // This is 1.3 seconds after the first start but 0.8 after the second, so the one-second clip
    // still sounds only if Play restarted it. The next 0.3 brings it to 1.1 and past its end.
    Seconds(0.8f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1.0f);

    source->PlayOneShot(cash);
    source->PlayOneShot(cash, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Two calls of Play and two one-shots make four starts, so index 3 is the half-volume
    // one-shot.
    ASSERT_EQ(silent->plays().size(), 4u);
    EXPECT_EQ(silent->CountPlays("Tick"), 2);
    EXPECT_TRUE(silent->plays()[3].oneShot);
    EXPECT_FLOAT_EQ(silent->plays()[3].volume, 0.5f);
    EXPECT_EQ(silent->plays()[3].source, "Slot13");
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "stop ends one-shots too";
    // Only the explicit Stop counts: neither the restart nor the clip running out was recorded as
    // a stop.
    EXPECT_EQ(silent->CountStops(source->id()), 1);

    source->SetLoop(true);
    source->SetMute(true);
    source->SetVolume(3.0f);
    // A volume above the range is held at 1 instead of being stored as 3.
    EXPECT_EQ(source->volume(), 1.0f);
    source->Play();
    Seconds(2.5f);
    EXPECT_TRUE(source->isPlaying()) << "a loop never runs out";
    EXPECT_TRUE(silent->plays().back().muted);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Deactivating the object stopped the loop and told the backend, which makes the second stop.
    EXPECT_EQ(silent->CountStops(source->id()), 2);

    source->clip = tick;
    source->Play();
    source->PlayOneShot(cash);
    EXPECT_FALSE(source->isPlaying()) << "an inactive source would never be stopped: it refuses";
    // The two early starts and the loop make three; the refused Play left no record.
    EXPECT_EQ(silent->CountPlays("Tick"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled audio source"));

    source->clip = nullptr;
    source->gameObject()->SetActive(true);
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip, nothing plays";
}

TEST_F(AudioTest, OneShotsThatEndedAreForgottenAndThoseSoundingStillCount) {
    auto* source = GameObject::Create("Steps")->AddComponent<AudioSource>();
    const auto step = AudioClip::Create("Step", 0.01f);
    // Each step lasts 0.01 seconds and a frame passes after it, so a source that never dropped
    // ended one-shots would hold 1000 here.
    for (int i = 0; i < 1000; ++i) {
        source->PlayOneShot(step);
        Frames(1);
    }
    EXPECT_LE(source->keptOneShots(), 1u);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(AudioClip::Create("Horn", 1.0f));
    Seconds(0.5f);
    source->PlayOneShot(step);
    Frames(2);
    EXPECT_TRUE(source->isPlaying()) << "the long one-shot still sounds after a short one ended";
    // The two are the horn and the step that has already ended: passing frames alone do not drop
    // an entry. The horn, though older, must not be dropped along with ended ones.
    EXPECT_EQ(source->keptOneShots(), 2u);
}

TEST_F(AudioTest, PitchIsClampedAndReachesTheBackend) {
    auto* source = GameObject::Create("Engine")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("Loop", 2.0f);
    source->SetLoop(true);
    SilentAudioBackend* silent = Audio::silent();
    // Values outside the range land on its nearer end. NaN needs its own answer, 1, because
    // comparisons with it are false and an ordinary clamp could let it through.
    struct Row {
        float asked, expect;
    } rows[] = {{1.5f, 1.5f}, {10.0f, AudioSource::kMaxPitch}, {0.0f, AudioSource::kMinPitch},
                {-2.0f, AudioSource::kMinPitch}, {std::nanf(""), 1.0f}};
    for (const Row& row : rows) {
        source->SetPitch(row.asked);
        EXPECT_FLOAT_EQ(source->pitch(), row.expect) << "asked " << row.asked;
        // The source has not played yet, so setting the pitch alone must be enough for the backend
        // to know it.
        ASSERT_NE(silent->Find(source->id()), nullptr);
        EXPECT_FLOAT_EQ(silent->Find(source->id())->pitch, row.expect) << "the backend was not told";
    }
    source->SetPitch(2.0f);
    source->Play();
    source->PlayOneShot(AudioClip::Create("Horn", 0.5f));
    ASSERT_EQ(silent->plays().size(), 2u);
    EXPECT_FLOAT_EQ(silent->plays()[0].pitch, 2.0f);
    EXPECT_FLOAT_EQ(silent->plays()[1].pitch, 1.0f) << "one-shots play at their own rate";
    EXPECT_TRUE(silent->Find(source->id())->playing);
    source->Stop();
    EXPECT_FALSE(silent->Find(source->id())->playing);
}

TEST_F(AudioTest, TheSilentBackendKeepsTheLatestStartsAndStopsInBoundedMemory) {
    auto* source = GameObject::Create("Ticker")->AddComponent<AudioSource>();
    source->clip = AudioClip::Create("Tick", 0.1f);
    SilentAudioBackend* silent = Audio::silent();
    // The loop makes five times this many starts and stops, so an unbounded record would break the
    // upper limits below. The range up to twice the number leaves the backend free to trim in
    // batches.
    const std::size_t kept = SilentAudioBackend::kKeptRecords;
    for (std::size_t i = 0; i < 5 * kept; ++i) {
        source->Play();
        source->Stop();
    }
    source->PlayOneShot(AudioClip::Create("Last", 0.1f));
    EXPECT_GE(silent->plays().size(), kept);
    EXPECT_LE(silent->plays().size(), 2 * kept);
    // The newest start must survive the trimming, so the oldest records are the ones to go.
    EXPECT_EQ(silent->plays().back().clip, "Last");
    EXPECT_GE(silent->CountStops(source->id()), static_cast<int>(kept));
    EXPECT_LE(silent->CountStops(source->id()), static_cast<int>(2 * kept));

    // A destroyed source's state goes with it; its starts stay counted.
    const std::uint64_t id = source->id();
    ASSERT_NE(silent->Find(id), nullptr);
    Destroy(source->gameObject());
    Frames(1);
    EXPECT_EQ(silent->Find(id), nullptr);
    EXPECT_EQ(silent->CountPlays("Last"), 1);
}
