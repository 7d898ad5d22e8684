/*
 * Routes clips to separate audio sources and runs the gift box sounds as a timed sequence.
 */
#include "shell/sound/SoundManager.h"

namespace lumarix {

void SoundManager::PlayOnce(const AudioSource& source, const AudioClip& clip) const {
    // Stops the source even with the volume off, so an earlier sound does not linger.
    source.Stop();
    if (isVolumeOn) source.PlayOneShot(clip);
}

void SoundManager::PlaySomeQuestionSound(const AudioClip& clip) {
    questionSource.Stop();
    questionSource.clip = clip;
    // While paused, the clip is only stored; PauseQuestionSound(false) then plays it.
    if (!isPause) questionSource.Play();
}

void SoundManager::PauseQuestionSound(bool state) {
    isPause = state;
    if (isPause) return questionSource.Pause();
    questionSource.UnPause();
    questionSource.Play();
}

void SoundManager::MuteQuestionSource() {
    // A delayed start still waiting would otherwise bring a question back after the mute.
    latePlayHandle.Kill();
    questionSource.Stop();
    questionSource.clip = {};
}

void SoundManager::PlayGiftBoxSound() { giftBoxHandle.Start(GiftBoxRoutine({boxGiftAppearSound})); }

void SoundManager::PlayGiftBoxX2Sound() {
    giftBoxHandle.Start(GiftBoxRoutine({boxGistX2Sound, boxGiftParticlesSound}));
}

void SoundManager::StopGiftBoxSound() {
    // The routine goes first, or it could wake and start its next clip after the stop.
    giftBoxHandle.Kill();
    genericAudioSource.Stop();
    genericAudioSource.loop = false;
}

void SoundManager::PlayGeneric(const AudioClip& clip, bool loop) {
    genericAudioSource.Stop();
    genericAudioSource.clip = clip;
    genericAudioSource.loop = loop;
    genericAudioSource.Play();
}

// The list is taken by value because the routine outlives the call that starts it; a reference to
// the caller's temporary would dangle after the first wait.
Routine SoundManager::GiftBoxRoutine(std::vector<AudioClip> clips) {
    genericAudioSource.Stop();
    if (!isVolumeOn) co_return;
    for (const AudioClip& clip : clips) {
        PlayGeneric(clip, false);
        co_await Seconds(clip.Length());
    }
    PlayGeneric(popupAmbienceSound, true);
}

}  // namespace lumarix
