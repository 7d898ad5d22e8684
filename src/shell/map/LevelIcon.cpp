#include "shell/map/LevelIcon.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "shell/map/LevelIconLook.h"
#include "shell/map/MapLayout.h"

namespace lumarix {
namespace {

constexpr Vec2 kProSize{280, 270};
constexpr Vec2 kCommonSize{270, 270};

// The part of the way between two icons that neither of them covers.
constexpr double kTrailStart = 0.41;
constexpr double kTrailEnd = 0.61;

/// The current level's halo breathes slowly: calm to look at, and a still map then draws few frames for it.
constexpr double kHighlightSeconds = 2.4;
constexpr double kHighlightLeastAlpha = 0.55;

// Only looks: the number of cards unlocks features, so scrolling past a level must not make one.
std::optional<double> SavedProgress(const TaskInfo& taskInfo) {
    const CardModelData* card = SavesController::playerSavesData.Cards.Find(taskInfo.TaskName);
    return card ? std::optional(card->Progress()) : std::nullopt;
}

}  // namespace

LevelIcon::LevelIcon(Node& parent, int position) : Component("LevelIcon", parent) {
    HANDLE(Click);
    SetControlIndex(position);
    Root().SetPosition(MapLayout::TrailAt(position));
    LayTrail(position);
}

void LevelIcon::LayTrail(int position) {
    for (size_t dot = 0; dot < trail.size(); ++dot) {
        const double share = Lerp(kTrailStart, kTrailEnd, dot / (trail.size() - 1.0));
        trail[dot]->SetPosition(MapLayout::TrailAt(position - 1 + share) - MapLayout::TrailAt(position));
        trail[dot]->SetActive(position > 0);
    }
}

void LevelIcon::SetupIcon(const TaskInfo& taskInfo) {
    const GameManager& game = *GameManager::Instance;
    const LevelIconLook look = LevelIconLook::Of(taskInfo, game.CurrentLevelIndex, SavedProgress(taskInfo));
    levelIndex = taskInfo.Index;
    isBlocked = look.isBlocked;

    rect.SetSize(taskInfo.IsPro ? kProSize : kCommonSize);
    image.SetSprite(Sprite::Load(look.sprite));
    description.SetText(!isBlocked || game.isTestMode ? std::to_string(levelIndex + 1) : "");
    ShowHighlight(look.isCurrent);
    for (Image* dot : trail) dot->SetSprite(Sprite::Art(isBlocked ? "map/trailDim" : "map/trailLit"));

    starsBlock.SetActive(look.stars.has_value());
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->SetSprite(Sprite::Art(star < look.stars.value_or(0) ? "common/star" : "common/starEmpty"));
}

void LevelIcon::ShowHighlight(bool isShown) {
    bgAnimation.SetActive(isShown);
    bgAnimation.StopTweens();
    if (!isShown) return;
    bgAnimation.SetAlpha(1);
    bgAnimation.TweenAlpha(kHighlightLeastAlpha, kHighlightSeconds).Eased(Ease::InOutSine).Yoyo();
}

void LevelIcon::Click() { GameManager::Instance->OnLevelButtonClick(levelIndex, isBlocked); }

}  // namespace lumarix
