/*
 * Plays sounds through SDL's mixer without linking to it: the libraries are opened at run time and
 * their functions kept in a table. Play is the call that opens the device; `mixer` stays null
 * until that succeeds, and the other methods do nothing while it is null. Each source gets a
 * channel of its own for good. A chunk is shared between `playing`, which holds it for its
 * channel, and `effects`, which caches short sounds by file.
 */
#include "platform/desktop/MixerOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include "engine/Log.h"
#include "platform/Outbox.h"

namespace lumarix {

/// The functions of SDL and its mixer that the game calls, looked up in the libraries once they are loaded.
struct MixerOutput::Library {
    // decltype only reads the type from SDL's header and calls nothing, so the program needs no
    // SDL symbol when it is linked.
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_RWFromFile) RWFromFile;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_MasterVolume) MasterVolume;
};

namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 1024 frames are about 23 ms of sound.
constexpr int kBufferFrames = 1024;

bool HasSoundDevice() {
    // Without a sound card or a sound server, ALSA would fill the terminal with its search for one.
    const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
    // The error_code overload makes a path that cannot be examined count as absent instead of
    // throwing.
    const auto has = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::exists(path, ignored);
    };
    const bool hasServer = std::getenv("PULSE_SERVER") || (runtime && has(std::filesystem::path(runtime) / "pulse"));
    return has("/dev/snd") || hasServer || std::getenv("SDL_AUDIODRIVER");
}

// The name and the field must belong together: the cast accepts any address as the field's type,
// so a mismatch would show only when called.
template <typename Function>
bool FindFunction(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Null when the libraries or one of their functions are missing. Loaded once for the process, and kept.
const MixerOutput::Library* LoadMixer() {
    // A static's initialiser runs once, so a failure is remembered as well and the libraries are
    // not searched for again.
    static const std::optional<MixerOutput::Library> loaded = []() -> std::optional<MixerOutput::Library> {
        void* const sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW);
        void* const mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW) : nullptr;
        if (!mixer) {
            Log::Warning("SDL's mixer cannot be loaded: {0}", dlerror());
            return std::nullopt;
        }
        MixerOutput::Library l{};
        const bool isWhole =
            FindFunction(sdl, "SDL_SetHint", l.SetHint) && FindFunction(sdl, "SDL_InitSubSystem", l.InitSubSystem) &&
            FindFunction(sdl, "SDL_QuitSubSystem", l.QuitSubSystem) && FindFunction(sdl, "SDL_GetError", l.GetError) &&
            FindFunction(sdl, "SDL_RWFromFile", l.RWFromFile) && FindFunction(mixer, "Mix_OpenAudio", l.OpenAudio) &&
            FindFunction(mixer, "Mix_CloseAudio", l.CloseAudio) &&
            FindFunction(mixer, "Mix_AllocateChannels", l.AllocateChannels) &&
            FindFunction(mixer, "Mix_LoadWAV_RW", l.LoadWAV_RW) && FindFunction(mixer, "Mix_FreeChunk", l.FreeChunk) &&
            FindFunction(mixer, "Mix_PlayChannelTimed", l.PlayChannelTimed) &&
            FindFunction(mixer, "Mix_HaltChannel", l.HaltChannel) && FindFunction(mixer, "Mix_Pause", l.Pause) &&
            FindFunction(mixer, "Mix_Resume", l.Resume) && FindFunction(mixer, "Mix_MasterVolume", l.MasterVolume);
        if (!isWhole) Log::Warning("SDL's mixer lacks a function the game needs");
        return isWhole ? std::optional(l) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace

MixerOutput::MixerOutput(bool isAudible) : isAudible(isAudible) {}

MixerOutput::~MixerOutput() {
    if (!mixer) return;
    // The chunks go first, because their deleter is a mixer function and must run before the mixer
    // closes.
    playing.clear();
    effects.clear();
    mixer->CloseAudio();
    mixer->QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerOutput::Open() {
    // The exchange marks the attempt and tells whether there was one before. Later calls return
    // the first result, so a missing device is looked for, and warned about, only once.
    if (std::exchange(isTried, true) || !isAudible) return mixer != nullptr;
    const Library* const library = HasSoundDevice() ? LoadMixer() : nullptr;
    if (library) {
        // Must precede the initialisation, or SDL would install its own handlers for SIGINT and
        // SIGTERM.
        library->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (library->InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            library->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0)
            mixer = library;
    }
    if (!mixer) Log::Warning("There is no sound device; the game is silent");
    return mixer != nullptr;
}

int MixerOutput::ChannelOf(const AudioSource& source) {
    // Channels are numbered by arrival: the first source gets 0, the next 1. A known source keeps
    // its number, as try_emplace leaves an existing entry alone.
    const int channel = channels.try_emplace(&source, static_cast<int>(channels.size())).first->second;
    // An argument of -1 only asks for the number of channels. With 8 allocated, channel 8 is out
    // of range and raises the number to 9.
    if (channel >= mixer->AllocateChannels(-1)) mixer->AllocateChannels(channel + 1);
    return channel;
}

std::shared_ptr<Mix_Chunk> MixerOutput::Decoded(const AudioClip& clip) {
    if (const auto known = effects.find(clip.file); known != effects.end()) return known->second;
    // The final 1 has the mixer close the file stream itself.
    std::shared_ptr<Mix_Chunk> chunk(mixer->LoadWAV_RW(mixer->RWFromFile(clip.file.c_str(), "rb"), 1),
                                     mixer->FreeChunk);
    if (!chunk) Log::Error("The sound {0} cannot be played: {1}", clip.file.filename().string(), mixer->GetError());
    // Effects come again and again; a level's sounds are large, and heard in that level only.
    if (clip.file.extension() == ".wav") effects[clip.file] = chunk;
    return chunk;
}

void MixerOutput::Play(const AudioSource& source, const AudioClip& clip, bool loop) {
    // Noted before the device is tried, so a silent run records its sounds too.
    Outbox::Note("sound", clip.file.stem(), {{"loop", loop}});
    if (!Open()) return;
    const int channel = ChannelOf(source);
    // This reference keeps the chunk alive while the channel uses it, even when ReleaseUnused
    // empties the cache.
    playing[channel] = Decoded(clip);
    // -1 repeats without end and 0 plays once; the last -1 sets no time limit.
    if (playing[channel]) mixer->PlayChannelTimed(channel, playing[channel].get(), loop ? -1 : 0, -1);
}

void MixerOutput::Stop(const AudioSource& source) {
    if (!mixer) return;
    mixer->HaltChannel(ChannelOf(source));
    playing.erase(ChannelOf(source));
}

void MixerOutput::SetPaused(const AudioSource& source, bool isPaused) {
    if (mixer) (isPaused ? mixer->Pause : mixer->Resume)(ChannelOf(source));
}

void MixerOutput::ReleaseUnused() { effects.clear(); }

// Only the volume changes: the channels run on unheard, and each source keeps its own paused
// state.
void MixerOutput::Suspend(bool isSuspended) const {
    if (mixer) mixer->MasterVolume(isSuspended ? 0 : MIX_MAX_VOLUME);
}

}  // namespace lumarix
