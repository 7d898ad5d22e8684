// The stored form of the player record. Records on devices and in the cloud depend on these keys.
#include "core/model/JsonFields.h"
#include "core/model/PlayerSavesData.h"

namespace lumarix {

// One Visit serves both directions: the record comes in const for writing and mutable for reading,
// and the callback does the rest. These specialisations must stand ahead of the code that uses
// them.
template <>
struct JsonFields::Of<CardModelData> {
    static void Visit(auto& card, auto field) {
        field("Name", card.Name);
        field("Hearts", card.Hearts);
        field("IsLucrative", card.IsLucrative);
        field("IsSkiped", card.IsSkiped);
        field("PaidPromptCount", card.PaidPromptCount);
        field("FreePromptCount", card.FreePromptCount);
        // Progress is left out because there is no member here to read it into: the writer adds it
        // by itself, and the reader passes over it as an unknown key.
        field("IsRoundComplete", card.IsRoundComplete);
    }
};

template <>
struct JsonFields::Of<PlayerSavesData> {
    static void Visit(auto& saves, auto field) {
        // A record without this key keeps the default 0, so it counts as older than the current
        // version and is not repaired on loading.
        field("SavesVersion", saves.SavesVersion);
        // Read as 64 bits, which milliseconds need: a signed 32-bit count would run out after
        // about 25 days.
        field("Timestamp", saves.Timestamp);
        field("InstallDate", saves.InstallDate);
        field("LastActiveDate", saves.LastActiveDate);
        field("SessionCounter", saves.SessionCounter);
        field("UserId", saves.UserId);
        field("EngagementTime", saves.EngagementTime);
        field("PremiumHints", saves.PremiumHints);
        field("LastAddedPremiumHintsDatetime", saves.LastAddedPremiumHintsDatetime);
        field("FirstLevelTutorialShown", saves.FirstLevelTutorialShown);
        field("ThirdLevelTutorialShown", saves.ThirdLevelTutorialShown);
        field("LondPressTutorialShown", saves.LondPressTutorialShown);
        field("Loc", saves.Loc);
        field("SpinWheelDatetime", saves.SpinWheelDatetime);
        field("IsOrganic", saves.IsOrganic);
        field("TenjinCompaignName", saves.TenjinCompaignName);
        field("ExtraHearts", saves.ExtraHearts);
        field("Coins", saves.Coins);
        field("Hints", saves.Hints);
        field("Cards", saves.Cards);
        field("DeepLinkCodes", saves.DeepLinkCodes);
        field("UserValue", saves.UserValue);
        field("CoinsForAdsButtonDatetime", saves.CoinsForAdsButtonDatetime);
        // Reading appends to a list, which relies on the record starting out empty. A null item
        // still takes its place, as 0, so the items after it keep their index.
        field("SocialSubscriptionsState", saves.SocialSubscriptionsState);
        field("LevelsSchemeVersionAtFirstStart", saves.LevelsSchemeVersionAtFirstStart);
        field("CountryCode", saves.CountryCode);
        field("PrivacyPolicyVersion", saves.PrivacyPolicyVersion);
        field("TermsOfUseVersion", saves.TermsOfUseVersion);
        field("UniqueTaskIndexLastPlayed", saves.UniqueTaskIndexLastPlayed);
        field("UniqueTaskIdsPlayed", saves.UniqueTaskIdsPlayed);
        field("CalendarEventActiveId", saves.CalendarEventActiveId);
        field("CalendarEventActiveLocalizationKey", saves.CalendarEventActiveLocalizationKey);
        field("Energy", saves.Energy);
        field("EnergyRecoveryStartDatetime", saves.EnergyRecoveryStartDatetime);
        // JSON names are strings, so the event ids are written in quotes and parsed back to
        // numbers; a key that is no whole number throws.
        field("CalendarEventsCompletedState", saves.CalendarEventsCompletedState);
        field("CalendarEventLevelIsComplete", saves.CalendarEventLevelIsComplete);
        field("CalendarEventLevelGoldPassRewardIsReceived", saves.CalendarEventLevelGoldPassRewardIsReceived);
        field("CalendarEventLevelFreeRewardIsReceived", saves.CalendarEventLevelFreeRewardIsReceived);
        field("CalendarEventCurrentLevelRoundsCompletedData", saves.CalendarEventCurrentLevelRoundsCompletedData);
        field("IsNotifications", saves.IsNotifications);
        field("IsVolume", saves.IsVolume);
        field("IsVibro", saves.IsVibro);
        field("TestModeDebug", saves.TestModeDebug);
        field("ShowFPSDebug", saves.ShowFPSDebug);
        field("TestSchemeDebug", saves.TestSchemeDebug);
        field("AnalyticsDebug", saves.AnalyticsDebug);
        field("Events", saves.Events);
        field("EventsIsComplete", saves.EventsIsComplete);
        field("EventsIsOpen", saves.EventsIsOpen);
        field("RegistrationDate", saves.RegistrationDate);
        field("RegistrationDisplayName", saves.RegistrationDisplayName);
        field("RegistrationGoogleEmail", saves.RegistrationGoogleEmail);
        field("RegistrationFacebookEmail", saves.RegistrationFacebookEmail);
        field("RegistrationAppleEmail", saves.RegistrationAppleEmail);
        field("RegistrationIsGoogleConnected", saves.RegistrationIsGoogleConnected);
        field("RegistrationIsFacebookConnected", saves.RegistrationIsFacebookConnected);
        field("RegistrationIsAppleConnected", saves.RegistrationIsAppleConnected);
        field("RegistrationIsOnceGoogleConnected", saves.RegistrationIsOnceGoogleConnected);
        field("RegistrationIsOnceFacebookConnected", saves.RegistrationIsOnceFacebookConnected);
        field("RegistrationIsOnceAppleConnected", saves.RegistrationIsOnceAppleConnected);
    }
};

namespace {

/// Writes straight into the text, since a record is saved during play and may hold thousands of cards.
class RecordWriter {
public:
    std::string Finish() && { return std::move(text); }

    void Write(bool value) { text += value ? "true" : "false"; }
    // Takes int and std::int64_t alike. bool is no signed integral type, so it stays with the
    // overload above.
    void Write(std::signed_integral auto value) { text += std::to_string(value); }
    // A NaN or an infinity comes out as null, which the reader takes as a missing value.
    void Write(double value) { text += Json(value).dump(); }
    // A null read back leaves the member at its default, the empty string, so nothing is lost by
    // it.
    void Write(const std::string& value) { text += value.empty() ? "null" : Quoted(value); }

    template <class Item>
    void Write(const std::vector<Item>& list) {
        text += '[';
        for (const Item& item : list) {
            Separate();
            Write(item);
        }
        text += ']';
    }

    template <class Key, class Value>
    void Write(const OrderedMap<Key, Value>& map) {
        text += '{';
        for (const auto& [key, value] : map) {
            Separate();
            text += Quoted(key);
            text += ':';
            Write(value);
        }
        text += '}';
    }

    void Write(const CardModelData& card) {
        text += '{';
        WriteFields(card);
        WriteField("Progress", card.Progress());
        text += '}';
    }

    void Write(const PlayerSavesData& saves) {
        text += '{';
        WriteFields(saves);
        text += '}';
    }

private:
    static std::string Quoted(int number) { return Quoted(std::to_string(number)); }
    static std::string Quoted(const std::string& value) {
        // No indent, and text outside ASCII stays as it is. Bytes that are not valid UTF-8 become
        // the replacement character; the default handler would throw and the save would fail.
        return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    template <class Record>
    void WriteFields(const Record& record) {
        // The type of each member picks the Write overload, so a new kind of member may need one
        // here and a matching Read.
        JsonFields::Of<Record>::Visit(record, [&](const char* key, const auto& value) { WriteField(key, value); });
    }

    void WriteField(const char* key, const auto& value) {
        Separate();
        // The key goes in unescaped, so it must hold no quote, backslash or control character.
        text.append("\"").append(key).append("\":");
        Write(value);
    }

    void Separate() {
        // The last character tells whether something came before: after "[" the 1 gets no comma,
        // after "[1" the 2 does, giving [1,2]. A stored text that ends in a bracket does not
        // confuse this, since its closing quote is last. The text must not be empty, so a bracket
        // is always written first.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    std::string text;
};

}  // namespace

PlayerSavesData PlayerSavesData::FromJson(std::string_view text) {
    auto saves = JsonFields::Parse<PlayerSavesData>(text);
    // The migration goes by the length of the lists, so an older record is repaired after it.
    if (saves.SavesVersion >= kCurrentSavesVersion) saves.Repair();
    // An older record comes back with its lists as short as they were stored, so they must not be
    // indexed yet.
    return saves;
}

std::string PlayerSavesData::ToJson() const {
    RecordWriter writer;
    writer.Write(*this);
    return std::move(writer).Finish();
}

}  // namespace lumarix
