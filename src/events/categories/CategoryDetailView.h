/*
 * Declares the category screen, which shares nodes with its motion: the view decides what the
 * picture shows and whether the gift is there, the motion where they stand and how large they are.
 * The members look up their nodes first, and the constructor then fills the levels. ShowView
 * selects a category, and the handlers act on that selection until the next one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Items.h"
#include "events/categories/CategoryDetailMotion.h"
#include "events/categories/EventLevel.h"
#include "shell/views/View.h"

namespace lumarix {

/// The screen of one category: its five levels, and the way to play or to unlock it.
class CategoryDetailView final : public View {
public:
    CategoryDetailView();

    void Construct() override;
    void OnLocalizationChanged() override;
    /// The two nodes are the picture and the title of the tapped card.
    void ShowView(int eventIndex, Node& imageRect, Node& backgroundTextRect);
    void CloseView();
    void SetupView();
    void SetLevelsState();

    // The category on screen, as an index into EventsList; 0 lets SetupView run on a language
    // change before the first ShowView.
    int currentEventIndex = 0;

private:
    void OnBackButtonClicked() { CloseView(); }
    void OnPlayButtonClick();
    void OnPlayNumberButtonClick(int eventLevelIndex);
    void OnOpenForCoinsButtonClick();
    void OnOpenForAdsButtonClick();
    void OnOpenForCoinsAdsButtonClick();

    void SetCoinsCount();
    void SetTexts(int price);
    void RepairLevelsWon() const;
    bool CanChooseLevel() const;
    void StartLevel(int eventLevelIndex) const;
    void OpenForCoins(int price);
    void Unlock(int eventIndex, const std::string& method, int amountSpent);

    Label& coinsCounter = Find("coinsCounter");
    Label& titleText = Find("titleText");
    Image& mainImage = Find("mainImage");
    Node& giftImage = Find("giftImage");
    Node& playButton = Find("playButton");
    Node& openForCoinsButton = Find("openForCoinsButton");
    Node& openForCoinsAdsButton = Find("openForCoinsAdsButton");
    Node& openForAdsButton = Find("openForAdsButton");
    Label& openForCoinsButtonText = Find("openForCoinsButtonText");
    Label& openForCoinsAdsButtonText = Find("openForCoinsAdsButtonText");
    Label& openForAdsButtonText = Find("openForAdsButtonText");
    Label& openForCoinsButtonDescriptionText = Find("openForCoinsButtonDescriptionText");
    // One entry per dot, in level order; SetLevelsState needs an entry for each level.
    std::vector<EventLevel> eventLevels;
    // Finds its nodes through the already constructed base and records where the sliding ones
    // rest.
    CategoryDetailMotion motion{*this};
};

}  // namespace lumarix
