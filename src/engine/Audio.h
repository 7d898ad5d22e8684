#pragma once

#include <filesystem>
#include <string>

#include "engine/Singleton.h"

namespace lumarix {

/// A sound file; empty when there is none. It is decoded when first played.
struct AudioClip {
    std::filesystem::path file;

    /// The WAV or MP3 resource at a path such as "Sounds/clickSound".
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// In seconds; known for WAV clips only, 0 for others.
    double Length() const;
};

class AudioSource;

/// Where sound leaves the engine. Each source has one voice.
class AudioOutput : public Singleton<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    virtual void Play(const AudioSource& source, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void SetPaused(const AudioSource& source, bool isPaused) = 0;
    virtual void ReleaseUnused() = 0;
};

/// Plays one sound at a time, independently of other sources. An empty clip is silence.
class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// Plays `clip` from its beginning.
    void Play() const;
    /// Plays another clip once, and leaves `clip` and `loop` as they are.
    void PlayOneShot(const AudioClip& other) const;
    void Stop() const;
    void Pause() const;
    void UnPause() const;

    AudioClip clip;
    bool loop = false;
};

}  // namespace lumarix
