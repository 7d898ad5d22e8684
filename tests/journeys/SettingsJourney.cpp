/*
 * Walks through the settings popup and its neighbours: the switches, the stack of popups, the
 * support mail and the language lists. OpenSettings brings every test to the same place, by way of
 * the map and the profile. Taps are followed by waits, because a popup needs time to open or close
 * before its controls, or their absence, can be checked.
 */
#include "core/model/LocalizationType.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextBlock.h"
#include "journeys/Journey.h"
#include "shell/language/SelectLanguageFullView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Gathers the node itself and then its descendants, depth first. Hidden nodes are included, since
// nothing here asks whether a node is active. The pointers belong to the scene and hold only as
// long as its nodes do.
void CollectLabels(const Node& node, std::vector<const Label*>& found) {
    if (const auto* const label = dynamic_cast<const Label*>(&node)) found.push_back(label);
    for (const Node* const child : node.Children()) CollectLabels(*child, found);
}

// The control's name ends in the enum's integer value, so a renumbered enum changes the name here
// as well.
std::string ButtonOf(LocalizationType language) {
    return "LanguageButton.OnLanguageButtonClicked:" + std::to_string(static_cast<int>(language));
}

class SettingsJourney : public Journey {
protected:
    void OpenSettings() {
        StartOnMap(RecordAfter(4));
        player->Tap("MainView.OnProfileButtonClicked");
        player->TapWhenReady("ProfileView.OnSettingsButtonClicked");
        player->Wait(1);
        // What the way here has sent is thrown away, so that the tests see only what their own
        // taps cause.
        player->TakeOutbox();
    }
};

TEST_F(SettingsJourney, TheSwitchesSilenceTheGameAlsoAfterARelaunch) {
    OpenSettings();
    // Switching off sends no haptic, while switching on again sends one: the new setting already
    // governs the very tap that makes it.
    player->Tap("SwitchHandler.OnToogleButtonClick:1");
    EXPECT_THAT(Sent("haptic"), IsEmpty());
    player->Tap("SwitchHandler.OnToogleButtonClick:1");
    EXPECT_THAT(Sent("haptic"), ElementsAre("Selection"));
    player->Tap("SwitchHandler.OnToogleButtonClick:0");
    player->Wait(1);

    // Started without Give, the game comes up with the record as the taps left it: switch 0 was
    // tapped once and is off, switch 1 was tapped twice and is on again.
    Start();
    EXPECT_FALSE(Record().IsVolume);
    EXPECT_TRUE(Record().IsVibro);
    EXPECT_TRUE(player->Sees("GameView"));
    EXPECT_THAT(Sent("sound"), IsEmpty());
}

// The title and close button of the popup beneath would show beside those of the one opened over it.
TEST_F(SettingsJourney, APopupOpenedOverAnotherIsTheOnlyCardThatShows) {
    OpenSettings();
    EXPECT_THAT(ShownCloseButtons(), ElementsAre(StartsWith("SettingsView.")));
    player->Tap("SettingsView.OnPrivacyPolicyButtonClicked");
    player->Wait(1);
    const std::vector<std::string> privacy = ShownCloseButtons();
    // An ASSERT, because the next step indexes this list.
    ASSERT_THAT(privacy, ElementsAre(StartsWith("PrivacyAndDataView.")));
    player->Tap(privacy[0]);
    player->Wait(1);
    EXPECT_THAT(ShownCloseButtons(), ElementsAre(StartsWith("SettingsView."))) << "the settings are back";

    player->Tap(ShownCloseButtons().at(0));
    player->Wait(1);
    EXPECT_THAT(ShownCloseButtons(), ElementsAre(StartsWith("ProfileView."))) << "the profile, which opened them";
    player->Tap("ProfileView.OnConnectButtonClicked");
    player->Wait(1);
    EXPECT_THAT(ShownCloseButtons(), IsEmpty()) << "the sign-up popup closes with a button of its own";
    player->Tap("ConnectView.OnCloseButtonClicked");
    player->Wait(1);
    EXPECT_THAT(ShownCloseButtons(), ElementsAre(StartsWith("ProfileView.")));

    player->Tap("ProfileView.OnConnectButtonClicked");
    player->TapWhenReady("ConnectView.OnLoginWithGoogleButtonClicked");
    player->TapWhenReady("AccountPicker.Choose:0");
    WaitFor("SuccessView");
    player->Wait(1);
    EXPECT_THAT(ShownCloseButtons(), IsEmpty()) << "a message over the profile";
}

TEST_F(SettingsJourney, SupportOpensOneMailAndRestsForTenSeconds) {
    OpenSettings();
    player->Tap("SettingsView.OnSupportButtonClicked");
    EXPECT_THAT(Sent("url"), ElementsAre(StartsWith("mailto:")));
    // The two checks fall at 9.5 and 10.5 seconds, half a second on either side of the ten.
    player->Wait(9.5);
    EXPECT_FALSE(player->CanTap("SettingsView.OnSupportButtonClicked"));
    player->Wait(1);
    EXPECT_TRUE(player->CanTap("SettingsView.OnSupportButtonClicked"));
}

TEST_F(SettingsJourney, ALanguageFromTheFullListJoinsTheShortOne) {
    OpenSettings();
    player->Tap("SettingsView.OnLanguageButtonClicked");
    player->Wait(1);
    // Without this check the later one would prove little, since the language could have been in
    // the short list from the start.
    EXPECT_FALSE(player->CanTap(ButtonOf(LocalizationType::JA)));

    player->Tap("SelectLanguageView.OnOtherButtonClicked");
    player->TapWhenReady(ButtonOf(LocalizationType::JA));
    player->Wait(1);

    // The full list has a button of the same name, so it must be gone before the next check can
    // speak for the short list.
    EXPECT_FALSE(player->Sees("SelectLanguageFullView"));
    EXPECT_TRUE(player->CanTap(ButtonOf(LocalizationType::JA)));
    EXPECT_EQ(Record().Loc, "JA");
    EXPECT_THAT(Sent("analytics"), Contains("language_select_tap"));
}

// A language's own name is one name: it stands on one line wherever a little shrinking keeps it there.
TEST_F(SettingsJourney, EveryLanguageNameInTheFullListStandsOnOneLine) {
    OpenSettings();
    player->Tap("SettingsView.OnLanguageButtonClicked");
    player->Wait(1);
    player->Tap("SelectLanguageView.OnOtherButtonClicked");
    player->Wait(1);
    std::vector<const Label*> labels;
    CollectLabels(Views().selectLanguageFullView->Root(), labels);
    // Labels with a key or without text are dropped, which leaves the names of the languages. The
    // count that follows makes sure that there is one for each language, so the loop cannot pass
    // by looking at too few.
    std::erase_if(labels, [](const Label* label) { return label->Key() != "" || label->Text().empty(); });
    ASSERT_EQ(labels.size(), kAllLanguages.size());
    constexpr double kLineHeight = 1.2;
    for (const Label* const label : labels) {
        // One line is about 1.2 font sizes high and two are about 2.4, so the limit of 1.8 tells
        // them apart.
        EXPECT_LT(label->TextSize().y, 1.5 * kLineHeight * label->FontSize()) << label->Text();
        // The font may shrink to make the name fit, but not below the floor that TextBlock sets.
        EXPECT_GE(label->FontSize(), TextBlock::kShrinkFloor * label->GivenFontSize()) << label->Text();
        EXPECT_TRUE(label->Fits()) << label->Text();
    }
}

}  // namespace
}  // namespace lumarix
