#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound's identity and length. The samples stay in the file: the window's mixer loads them
/// from `path()`; headless runs only need the length, read from the file's header data.
class AudioClip {
public:
    /// The file's name without folder and extension ("Cash"), or the name given to Create.
    std::string name;

    /// Seconds; 0 for a clip whose file could not be read.
    float length() const { return length_; }
    /// Samples per second (0 when unknown).
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    /// The file it came from; empty for a made-up clip.
    const std::string& path() const { return path_; }
    /// The file was read as audio.
    bool loaded() const { return loaded_; }

    /// Reads a WAV or OGG Vorbis file (told apart by content). A missing or unreadable file is
    /// logged as an error naming it and gives a clip of length 0.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// `content/sounds/<name>.wav`, else `.ogg`.
    static std::shared_ptr<AudioClip> LoadSound(std::string_view name);
    /// A clip with no file, for tests and generated sounds.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

    /// Where LoadSound looks: the content folder's "sounds" unless set.
    static std::string SoundsFolder();
    /// Looks in `folder` from now on; empty goes back to the content folder's.
    static void SetSoundsFolder(std::string folder);

private:
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    bool loaded_ = false;
    std::string path_;
};

}  // namespace engine
