#pragma once

namespace lumarix {

/// The operation that a warning, success or error popup speaks of.
enum class AuthorizationsPopupCalls {
    GoogleSignIn,
    GoogleUnlink,
    FacebookSignIn,
    FacebookUnlink,
    AppleSignIn,
    AppleUnlink,
    Delete,
    Logout,
    DeepLink,
};

}  // namespace lumarix
