/*
 * Draws one cell of a ring and plays its sound. Init decides whether the cell shows a text, a
 * picture or a speaker, fetches the media from persistent storage or the built-in resources, and
 * ends in the default look. From then on the look follows two separate values, the answer state
 * and the selection, which the Mark methods change through ChangeStateAnim and DoSelect. A sound
 * starts late, through a handle that lives in the SoundManager. Init has to run before a press
 * reaches the cell, since it supplies the longPressBlock that takes the enlarged copy.
 */
#include "play/rings/CarouselItem.h"

#include <algorithm>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "play/rings/LongPressBlock.h"
#include "services/content/FirebaseStoragePlugin.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

namespace {

constexpr Color descriptionDefaultColor = kBlack;
constexpr Color descriptionRightColor = Color::Bytes(0, 0, 0, 120);
constexpr Color descriptionDefaultProColor = kWhite;
constexpr Color descriptionRightProColor = Color::Bytes(255, 255, 255, 120);
constexpr Color animationRightProColor = Color::Bytes(255, 255, 255, 190);
constexpr Color imageDefaultColor = kWhite;
constexpr Color imageRightColor = Color::Bytes(255, 255, 255, 120);
constexpr Color borderDefaultColor = kWhite;
constexpr Color borderRightColor = Color::Bytes(85, 195, 9);
constexpr Color borderWrongColor = Color::Bytes(218, 42, 77);

constexpr double kSelectedScale = 1.16;
constexpr double kSelectSeconds = 0.35;
/// Long enough that a sound which only passes the bottom stays silent.
constexpr double kLatePlaySeconds = 0.2;
constexpr double kFontSizePerDiameter = 0.2;

struct Inks {
    Color description;
    Color speaker;
    Color image;
    Color border;
};

// Right fades text and picture to an alpha of 120 out of 255, about 47 percent, while the speaker
// of a dark skin stays stronger at 190. Wrong differs from the default only in its border.
Inks InksOf(AnswerType state, bool isDark) {
    if (state == AnswerType::Right) {
        if (isDark) return {descriptionRightProColor, animationRightProColor, imageRightColor, borderRightColor};
        return {descriptionRightColor, descriptionRightColor, imageRightColor, borderRightColor};
    }
    const Color ink = isDark ? descriptionDefaultProColor : descriptionDefaultColor;
    return {ink, ink, imageDefaultColor, state == AnswerType::Wrong ? borderWrongColor : borderDefaultColor};
}

// A value without the marker comes back whole, so SetupSound can pass one that was never checked
// for it.
std::string WithoutMarker(const std::string& value, std::string_view marker) {
    return value.starts_with(marker) ? value.substr(marker.size()) : value;
}

// Needs both a task from the extra folder and the file itself. The error_code overload makes a
// failed lookup count as absent instead of throwing, and the caller then takes the built-in path.
bool IsCached(const std::filesystem::path& file) {
    std::error_code unreadable;
    return GameManager::Instance->IsCurrentTaskTakenFromExtraFolder && std::filesystem::exists(file, unreadable);
}

std::string BuiltInPath(const std::string& taskId, const std::string& fileName) {
    return GameConfig::Instance->Config.taskRoute + taskId + "/" + fileName;
}

// Earlier tweens stop first, or they could go on changing the scale that is set to 0 here.
void Pop(Node& mark) {
    mark.StopTweens();
    mark.SetScale(0);
    mark.TweenScale(1, kSelectSeconds).Eased(Ease::OutBack);
}

}  // namespace

// Component is the first base, so Root() is ready by the time InputArea asks for it. The font
// follows the diameter: a cell 200 wide gets a size of 40.
CarouselItem::CarouselItem(Node& ring, double diameter) : Component("CarouselItem", ring), InputArea(Found{Root()}) {
    Root().SetSize({diameter, diameter});
    face.KeepTextInsideRim(diameter);
    face.description.SetFontSize(diameter * kFontSizePerDiameter);
}

void CarouselItem::Init(const std::string& keyValue, TaskType taskType, const CellContext& level, bool isInner) {
    KeyValue = keyValue;
    context = level;
    // Only a sound task shows the blanks around a value; KeyValue keeps them either way.
    face.description.SetText(taskType == TaskType::Sound ? keyValue : Trim(keyValue));
    face.mask.SetSprite(context.skin.mask);
    face.border.SetSprite(context.skin.border);

    // An image task can also hold plain texts: without the marker the cell stays a text. In a
    // sound task just the inner ring gets speakers, and the outer one keeps its texts.
    if (taskType == TaskType::Image && keyValue.starts_with(kImageMarker)) SetupImage();
    if (taskType == TaskType::Sound && isInner) SetupSound();
    MarkAsDefault();
}

void CarouselItem::SetupImage() {
    itemType = ItemType::Image;
    face.ShowPicture(true);

    const std::string fileName = WithoutMarker(KeyValue, kImageMarker);
    if (IsCached(FirebaseStoragePlugin::GetPathToImageInPersistentDataPath(context.taskId, fileName))) {
        // The callback holds its own copy of fileName because the load can outlast this call.
        handleMediaFromPersistentData.Start(
            FirebaseStoragePlugin::GetSpriteFromPersistentData(context.taskId, fileName, [=, this](Sprite sprite) {
                face.underMaskImage.SetSprite(sprite);
                Log::Info("Image {0}_{1} taken from Extra", context.taskId, fileName);
            }));
        return;
    }
    const std::string path = BuiltInPath(context.taskId, fileName);
    Log::Info("Image {0} taken from Resources", path);
    face.underMaskImage.SetSprite(Sprite::Load(path));
}

void CarouselItem::SetupSound() {
    itemType = ItemType::Sound;
    face.description.SetActive(false);
    soundAnimation.SetActive(true);

    const std::string fileName = WithoutMarker(KeyValue, kSoundMarker);
    if (IsCached(FirebaseStoragePlugin::GetPathToSoundInPersistentDataPath(context.taskId, fileName))) {
        handleMediaFromPersistentData.Start(
            FirebaseStoragePlugin::GetAudioClipFromPersistentData(context.taskId, fileName, [=, this](AudioClip clip) {
                audioClip = clip;
                Log::Info("Clip {0}_{1} taken from Extra", context.taskId, fileName);
            }));
        return;
    }
    const std::string path = BuiltInPath(context.taskId, fileName);
    Log::Info("Clip {0} taken from Resources", path);
    audioClip = AudioClip::Load(path);
}

// Clearing the selection also silences a sound still waiting in LatePlaySelectedSoundRoutine.
// Passing answerType back in is what brings an earlier SetWrong to the screen.
void CarouselItem::UpdateCarouselItem() {
    StopAudioAnim();
    DoSelect(false);
    ChangeStateAnim(answerType, false);
}

void CarouselItem::MarkAsDefault() {
    DoSelect(false);
    ChangeStateAnim(AnswerType::Default, false);
}

void CarouselItem::MarkAsTrue() {
    DoSelect(false);
    ChangeStateAnim(AnswerType::Right, false);
}

// Leaves the selection alone, so a current cell stays enlarged while it shakes.
void CarouselItem::MarkAsWrong() { ChangeStateAnim(AnswerType::Wrong, true); }

void CarouselItem::MarkAsSelected() {
    // The routine may start ahead of DoSelect(true) because it reads isSelected only after its
    // wait.
    if (itemType == ItemType::Sound)
        SoundManager::Instance->latePlayHandle.Start(LatePlaySelectedSoundRoutine(this, Life()));
    DoSelect(true);
}

void CarouselItem::Celebrate() {
    constexpr double kHaloScale = 1.9;
    constexpr double kHaloSeconds = 0.55;
    Pop(rightMark);
    halo.SetAlpha(1);
    halo.TweenScale(kHaloScale, kHaloSeconds).Eased(Ease::OutCubic);
    halo.TweenAlpha(0, kHaloSeconds);
}

bool CarouselItem::HasRefused(const std::string& answer) const { return std::ranges::count(WrongAnswers, answer) > 0; }

void CarouselItem::ChangeStateAnim(AnswerType state, bool withShake) {
    // Stored first, since IsRight and IsWrong below read it to choose the mark.
    answerType = state;
    const Inks inks = InksOf(state, context.skin.isDark);
    face.disc.SetSprite(context.skin.Face(state));
    face.description.SetColor(inks.description);
    face.mask.SetColor(inks.image);
    face.border.SetColor(inks.border);
    soundAnimation.SetColor(inks.speaker);
    rightMark.SetActive(IsRight());
    wrongMark.SetActive(IsWrong());
    if (!withShake) return;

    constexpr double kSeconds = 0.5;
    constexpr double kStrength = 50;
    constexpr int kVibrato = 10;
    constexpr double kRandomness = 20;
    Root().Shake(kSeconds, kStrength, kVibrato, kRandomness);
    Pop(wrongMark);
}

void CarouselItem::DoSelect(bool isSelect) {
    // The exchange stores the new value and yields the old one, so a repeated call leaves a
    // running tween alone.
    if (std::exchange(isSelected, isSelect) == isSelect) return;
    Root().StopTweens();
    Root().TweenScale(isSelect ? kSelectedScale : 1, kSelectSeconds);
    Root().SetSortingOrder(isSelect ? 1 : 0);
}

void CarouselItem::StopAudioAnim() {
    if (audioClip) soundAnimation.Loop("state");
}

// Static and given the cell's Lifetime, because the cell may be destroyed during the wait;
// expired() has to be tested before the cell is touched. A clip that has not arrived, or a cell no
// longer selected, ends it without a sound.
Routine CarouselItem::LatePlaySelectedSoundRoutine(CarouselItem* cell, Lifetime life) {
    co_await Seconds(kLatePlaySeconds);
    if (life.expired() || !cell->audioClip || !cell->isSelected) co_return;
    SoundManager::Instance->PlaySomeQuestionSound(cell->audioClip);
    cell->soundAnimation.Loop("animation");
}

void CarouselItem::OnLongPress() {
    // It is the value that is a sound, whatever kind of cell shows it.
    if (!KeyValue.starts_with(kSoundMarker)) ScaleUpLongPressBlock();
    Log::Info("OnLongPress");
}

std::optional<double> CarouselItem::TextSize() const {
    if (!face.description.IsActive() || face.description.Text().empty()) return std::nullopt;
    return face.description.FontSize();
}

// Compares with the size that was set, not the one drawn, so limits only tighten: after 30, a
// limit of 35 changes nothing.
void CarouselItem::LimitTextSize(double size) const {
    if (size < face.description.GivenFontSize()) face.description.SetFontSize(size);
}

void CarouselItem::ScaleUpLongPressBlock() const { context.longPressBlock->GrowFrom(Root(), face); }

// Runs after short taps too, when nothing was enlarged, and ShrinkInto then returns early.
void CarouselItem::ScaleDownLongPressBlock() const { context.longPressBlock->ShrinkInto(Root()); }

}  // namespace lumarix
