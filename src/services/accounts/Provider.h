/*
 * Ties each sign-in service to its popup calls and its fields in the player record, so that other
 * code can treat them alike. The record's fields are held as member pointers, which a caller
 * applies to whichever PlayerSavesData it has at hand. The entries are constants and hold no
 * player data themselves.
 */
#pragma once

#include <string>

#include "core/model/PlayerSavesData.h"
#include "platform/CloudAuth.h"
#include "services/accounts/AuthorizationsPopupCalls.h"

namespace lumarix {

/// A way to sign in, and where the popups and the player record keep what concerns it.
struct Provider {
    // Compare it by content, as ProviderLogins does through a string_view, and not by pointer.
    const char* id;
    const char* name;
    AuthorizationsPopupCalls signInCall;
    AuthorizationsPopupCalls unlinkCall;
    // Names a field and not a value: with kGoogle, `saves.*provider.email` is the
    // RegistrationGoogleEmail of that record.
    std::string PlayerSavesData::*email;
    bool PlayerSavesData::*isConnected;
    bool PlayerSavesData::*isOnceConnected;
};

inline constexpr Provider kGoogle{GoogleProviderId,
                                  "Google",
                                  AuthorizationsPopupCalls::GoogleSignIn,
                                  AuthorizationsPopupCalls::GoogleUnlink,
                                  &PlayerSavesData::RegistrationGoogleEmail,
                                  &PlayerSavesData::RegistrationIsGoogleConnected,
                                  &PlayerSavesData::RegistrationIsOnceGoogleConnected};

inline constexpr Provider kFacebook{FacebookProviderId,
                                    "Facebook",
                                    AuthorizationsPopupCalls::FacebookSignIn,
                                    AuthorizationsPopupCalls::FacebookUnlink,
                                    &PlayerSavesData::RegistrationFacebookEmail,
                                    &PlayerSavesData::RegistrationIsFacebookConnected,
                                    &PlayerSavesData::RegistrationIsOnceFacebookConnected};

/// Only ever linked on another platform.
inline constexpr Provider kApple{AppleProviderId,
                                 "Apple",
                                 AuthorizationsPopupCalls::AppleSignIn,
                                 AuthorizationsPopupCalls::AppleUnlink,
                                 &PlayerSavesData::RegistrationAppleEmail,
                                 &PlayerSavesData::RegistrationIsAppleConnected,
                                 &PlayerSavesData::RegistrationIsOnceAppleConnected};

// The array holds copies of the constants above, so an entry has another address than kGoogle
// itself.
inline constexpr Provider kProviders[] = {kGoogle, kFacebook, kApple};

}  // namespace lumarix
