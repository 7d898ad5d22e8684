/*
 * Plays sounds through a SoundManager and checks what a recording audio output holds afterwards.
 * The output keeps one entry per source, so a sound that replaces another on the same source
 * pushes it out of the list. The engine's clock drives the sequences that follow one sound with
 * the next.
 */
#include <map>

#include <gmock/gmock.h>

#include "driver/Player.h"
#include "engine/Engine.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Keeps what each source was last told to play.
struct Speakers final : AudioOutput {
    void Play(const AudioSource& source, const AudioClip& clip, bool loop) override {
        voices[&source] = clip.file.stem().string() + (loop ? " looped" : "");
    }
    void Stop(const AudioSource& source) override { voices.erase(&source); }
    // Resuming puts nothing back, so a released sound is heard again only through a new call to
    // Play.
    void SetPaused(const AudioSource& source, bool isPaused) override {
        if (isPaused) Stop(source);
    }
    void ReleaseUnused() override {}

    std::map<const AudioSource*, std::string> voices;
};

class Sounds : public testing::Test {
protected:
    // The order follows the addresses of the sources and means nothing, so several names have to
    // be compared unordered.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& [source, name] : speakers.voices) names.push_back(name);
        return names;
    }

    // The gift box and the reward share a source. The reward comes second, so it is the one still
    // heard afterwards.
    void PlayOneOfEachKind() {
        sound.PlayGiftBoxSound();
        PlaySound(&SoundManager::rewardSound);
        sound.PlayCarouselSoundOnce(sound.selectItemSound);
        sound.PlayClickSound();
        sound.PlaySomeQuestionSound(question);
    }

    // Members are built from the top down and destroyed in reverse, so the engine and the speakers
    // are there for the manager's whole life.
    Engine engine{kDefaultStart, 1};
    Speakers speakers;
    SoundManager sound;
    const AudioClip question{"owl.mp3"};
};

TEST_F(Sounds, ASoundCutsShortOnlyItsOwnKind) {
    PlayOneOfEachKind();
    EXPECT_THAT(Heard(), UnorderedElementsAre("rewardSound", "selectItemSound", "clickSound", "owl"));
}

TEST_F(Sounds, OnlyQuestionsAreHeardWithTheVolumeOff) {
    sound.isVolumeOn = false;
    PlayOneOfEachKind();
    // Gives the later parts of the gift sequence time to show up, if the volume switch had stopped
    // only the first.
    engine.Wait(10);
    EXPECT_THAT(Heard(), ElementsAre("owl"));
}

TEST_F(Sounds, APausedQuestionWaitsForItsReleaseUnlessItIsMuted) {
    sound.PauseQuestionSound(true);
    sound.PlaySomeQuestionSound(question);
    EXPECT_THAT(Heard(), IsEmpty());
    sound.PauseQuestionSound(false);
    EXPECT_THAT(Heard(), ElementsAre("owl"));

    // After the mute, the same release that brought the question back above brings back nothing.
    sound.MuteQuestionSource();
    sound.PauseQuestionSound(false);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, AGiftPlaysOneSequenceAtATimeAndEndsInItsAmbience) {
    sound.PlayGiftBoxSound();
    // Asked for while the first sequence runs, and without effect: the first sound is still the
    // one heard.
    sound.PlayGiftBoxX2Sound();
    EXPECT_THAT(Heard(), ElementsAre("boxGiftAppearSound"));
    // Just past the end of the clip, when the next part of the sequence has taken over.
    engine.Wait(sound.boxGiftAppearSound.Length() + 0.1);
    EXPECT_THAT(Heard(), ElementsAre("popupAmbienceSound looped"));

    sound.PlayGiftBoxX2Sound();
    EXPECT_THAT(Heard(), ElementsAre("boxGistX2Sound"));
    engine.Wait(sound.boxGistX2Sound.Length() + 0.1);
    EXPECT_THAT(Heard(), ElementsAre("boxGiftParticlesSound"));

    sound.StopGiftBoxSound();
    // A stop also has to cancel what was still to come, which only a wait can show.
    engine.Wait(10);
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace lumarix
