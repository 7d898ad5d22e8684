#include "platform/cloud/CloudConversions.h"

#include <QLocale>
#include <algorithm>

#include "platform/cloud/EventUplink.h"

namespace lumarix {

void CloudConversions::Initialize(ConversionNetwork network, const Account& account,
                                  std::function<void(bool)> onComplete) {
    if (!account.appId.empty()) accounts[network] = account;
    onComplete(accounts.contains(network));
}

void CloudConversions::Track(ConversionNetwork network, const std::string& name, const Parameters& parameters) {
    if (!accounts.contains(network)) return;
    OutboxEntry event = {"conversion", name, parameters};
    event.params.emplace_back("network", network == ConversionNetwork::Social ? "social" : "shortVideo");
    event.params.emplace_back("app_id", accounts[network].appId);
    uplink.Send(event, accounts[network].accessToken);
}

bool CloudConversions::KnowsCurrency(const std::string& currencyIso) const {
    const QString code = QString::fromStdString(currencyIso);
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    return !code.isEmpty() && std::ranges::any_of(locales, [&](const QLocale& locale) {
        return locale.currencySymbol(QLocale::CurrencyIsoCode) == code;
    });
}

}  // namespace lumarix
