#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace lumarix {

/// Sound through SDL's mixer, with a channel for each source. SDL and the mixer, some thirty libraries between them,
/// are loaded when the first sound plays, so a start pays nothing for them. Without them or a sound device it is
/// silent.
class MixerOutput final : public AudioOutput {
public:
    explicit MixerOutput(bool isAudible);
    ~MixerOutput() override;

    void Play(const AudioSource& source, const AudioClip& clip, bool loop) override;
    void Stop(const AudioSource& source) override;
    void SetPaused(const AudioSource& source, bool isPaused) override;
    void ReleaseUnused() override;

    /// Mutes all sound while the app is paused.
    void Suspend(bool isSuspended) const;

    struct Library;

private:
    /// Opens the device at the first call, and tells whether there is one.
    bool Open();
    int ChannelOf(const AudioSource& source);
    std::shared_ptr<Mix_Chunk> Decoded(const AudioClip& clip);

    const bool isAudible;
    bool isTried = false;
    const Library* mixer = nullptr;
    std::map<const AudioSource*, int> channels;
    std::map<int, std::shared_ptr<Mix_Chunk>> playing;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
};

}  // namespace lumarix
