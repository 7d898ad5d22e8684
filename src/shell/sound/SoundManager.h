#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Plays every sound of the game, on four sources: a new sound cuts short only the last one of its own kind.
class SoundManager : public Singleton<SoundManager> {
public:
    void PlaySomeSoundOnce(const AudioClip& audioClip) const { PlayOnce(genericAudioSource, audioClip); }
    void PlayCarouselSoundOnce(const AudioClip& audioClip) const { PlayOnce(carouselSource, audioClip); }
    void PlayClickSound() const { PlayOnce(clickSource, clickSound); }

    /// A question cannot be answered unheard, so it plays with the volume switched off too.
    void PlaySomeQuestionSound(const AudioClip& clip);
    /// Released, the question starts again from its beginning.
    void PauseQuestionSound(bool state);
    void MuteQuestionSource();

    /// Both end in a looped ambience, which any other effect stops.
    void PlayGiftBoxSound();
    void PlayGiftBoxX2Sound();
    void StopGiftBoxSound();

    bool isVolumeOn = true;
    /// Shared by all sound cells, so that only the one selected last gets to play.
    RoutineHandle latePlayHandle{Segment::Update, Overlap::Replace};

    const AudioClip clickSound = AudioClip::Load("Sounds/clickSound");
    const AudioClip selectItemSound = AudioClip::Load("Sounds/selectItemSound");
    const AudioClip winLevelSound = AudioClip::Load("Sounds/winLevelSound");
    const AudioClip loseLevelSound = AudioClip::Load("Sounds/loseLevelSound");
    const AudioClip getStarSound = AudioClip::Load("Sounds/getStarSound");
    const AudioClip spinSound = AudioClip::Load("Sounds/spinSound");
    const AudioClip rewardSound = AudioClip::Load("Sounds/rewardSound");
    const AudioClip rewardX2Sound = AudioClip::Load("Sounds/rewardX2Sound");
    const AudioClip burnSound = AudioClip::Load("Sounds/burnSound");
    const AudioClip boxGiftAppearSound = AudioClip::Load("Sounds/boxGiftAppearSound");
    const AudioClip boxGistX2Sound = AudioClip::Load("Sounds/boxGistX2Sound");
    const AudioClip boxGiftParticlesSound = AudioClip::Load("Sounds/boxGiftParticlesSound");
    const AudioClip popupAmbienceSound = AudioClip::Load("Sounds/popupAmbienceSound");
    const AudioClip standardPopupSound = AudioClip::Load("Sounds/standardPopupSound");
    const AudioClip jewelPopupSound = AudioClip::Load("Sounds/jewelPopupSound");
    const AudioClip successPopupSound = AudioClip::Load("Sounds/successPopupSound");
    const AudioClip negativePopupSound = AudioClip::Load("Sounds/negativePopupSound");
    const AudioClip energyReceivePopupSound = AudioClip::Load("Sounds/energyReceivePopupSound");
    const AudioClip collectRewardSound = AudioClip::Load("Sounds/collectRewardSound");
    const AudioClip howToPlayPopupSound = AudioClip::Load("Sounds/howToPlayPopupSound");
    const AudioClip buyEnergyPopupSound = AudioClip::Load("Sounds/buyEnergyPopupSound");
    const AudioClip achievementUnlockedSound = AudioClip::Load("Sounds/achievementUnlockedSound");
    const AudioClip collectMedalSound = AudioClip::Load("Sounds/collectMedalSound");
    const AudioClip energyLossSound = AudioClip::Load("Sounds/energyLossSound");

private:
    void PlayOnce(const AudioSource& source, const AudioClip& clip) const;
    void PlayGeneric(const AudioClip& clip, bool loop);
    Routine GiftBoxRoutine(std::vector<AudioClip> clips);

    AudioSource genericAudioSource;
    AudioSource carouselSource;
    AudioSource questionSource;
    AudioSource clickSource;
    bool isPause = false;
    RoutineHandle giftBoxHandle;
};

/// Short for playing one of the manager's own clips: `PlaySound(&SoundManager::rewardSound)`.
inline void PlaySound(const AudioClip SoundManager::*clip) {
    SoundManager::Instance->PlaySomeSoundOnce(SoundManager::Instance->*clip);
}

}  // namespace lumarix
