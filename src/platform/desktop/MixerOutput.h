#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace lumarix {

/// Sound through SDL's mixer, with a channel for each source. Without a sound device it is silent.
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

private:
    int ChannelOf(const AudioSource& source);
    std::shared_ptr<Mix_Chunk> Decoded(const AudioClip& clip);

    bool isOpen = false;
    std::map<const AudioSource*, int> channels;
    std::map<int, std::shared_ptr<Mix_Chunk>> playing;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
};

}  // namespace lumarix
