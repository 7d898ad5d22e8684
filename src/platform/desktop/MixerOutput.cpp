#include "platform/desktop/MixerOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/Log.h"
#include "platform/Outbox.h"

namespace lumarix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

bool OpenDevice() {
    // Without a sound card or a sound server, ALSA would fill the terminal with its search for one.
    const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
    const auto has = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::exists(path, ignored);
    };
    const bool hasServer = std::getenv("PULSE_SERVER") || (runtime && has(std::filesystem::path(runtime) / "pulse"));
    if (!has("/dev/snd") && !hasServer && !std::getenv("SDL_AUDIODRIVER")) return false;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
}

}  // namespace

MixerOutput::MixerOutput(bool isAudible) : isOpen(isAudible && OpenDevice()) {
    if (isAudible && !isOpen) Log::Warning("There is no sound device; the game is silent");
}

MixerOutput::~MixerOutput() {
    if (!isOpen) return;
    playing.clear();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::ChannelOf(const AudioSource& source) {
    const int channel = channels.try_emplace(&source, static_cast<int>(channels.size())).first->second;
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    return channel;
}

std::shared_ptr<Mix_Chunk> MixerOutput::Decoded(const AudioClip& clip) {
    if (const auto known = effects.find(clip.file); known != effects.end()) return known->second;
    std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    if (!chunk) Log::Error("The sound {0} cannot be played: {1}", clip.file.filename().string(), Mix_GetError());
    // Effects come again and again; a level's sounds are large, and heard in that level only.
    if (clip.file.extension() == ".wav") effects[clip.file] = chunk;
    return chunk;
}

void MixerOutput::Play(const AudioSource& source, const AudioClip& clip, bool loop) {
    Outbox::Note("sound", clip.file.stem(), {{"loop", loop}});
    if (!isOpen) return;
    const int channel = ChannelOf(source);
    playing[channel] = Decoded(clip);
    if (playing[channel]) Mix_PlayChannel(channel, playing[channel].get(), loop ? -1 : 0);
}

void MixerOutput::Stop(const AudioSource& source) {
    if (!isOpen) return;
    Mix_HaltChannel(ChannelOf(source));
    playing.erase(ChannelOf(source));
}

void MixerOutput::SetPaused(const AudioSource& source, bool isPaused) {
    if (isOpen) (isPaused ? Mix_Pause : Mix_Resume)(ChannelOf(source));
}

void MixerOutput::ReleaseUnused() { effects.clear(); }

void MixerOutput::Suspend(bool isSuspended) const {
    if (isOpen) Mix_MasterVolume(isSuspended ? 0 : MIX_MAX_VOLUME);
}

}  // namespace lumarix
