/*
 * Keeps the success and error texts of the account operations in one constant table, which
 * SuccessView and ErrorView both read by call type.
 */
#include "services/accounts/popups/OutcomeTexts.h"

#include <algorithm>

namespace lumarix {
namespace {

using enum AuthorizationsPopupCalls;
using enum LocalizationKeys;

// Rows are found by call type, so their order is free. DeepLink has no success text, which
// SuccessView has to check for.
constexpr OutcomeTexts kTexts[] = {
    {GoogleSignIn, DescriptionGoogleSignIn_SuccessPopup, DescriptionGoogleSignIn_ErrorPopup},
    {GoogleUnlink, DescriptionGoogleUnlink_SuccessPopup, DescriptionGoogleUnlink_ErrorPopup},
    {FacebookSignIn, DescriptionFacebookSignIn_SuccessPopup, DescriptionFacebookSignIn_ErrorPopup},
    {FacebookUnlink, DescriptionFacebookUnlink_SuccessPopup, DescriptionFacebookUnlink_ErrorPopup},
    {AppleSignIn, DescriptionAppleSignIn_SuccessPopup, DescriptionAppleSignIn_ErrorPopup},
    {AppleUnlink, DescriptionAppleUnlink_SuccessPopup, DescriptionAppleUnlink_ErrorPopup},
    {Delete, DescriptionDelete_SuccessPopup, DescriptionDelete_ErrorPopup},
    {Logout, DescriprionLogout_SuccessPopup, DescriprionLogout_ErrorPopup},
    {DeepLink, std::nullopt, DescriptionDeepLinkError_ErrorPopup},
};

}  // namespace

// The call type must have a row, since the search result is dereferenced as it is. The returned
// reference stays valid, because the table is static.
const OutcomeTexts& OutcomeTextsOf(AuthorizationsPopupCalls callType) {
    return *std::ranges::find(kTexts, callType, &OutcomeTexts::callType);
}

}  // namespace lumarix
