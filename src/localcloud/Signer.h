#pragma once

#include <chrono>
#include <string>

#include "localcloud/Types.h"

namespace lumarix::localcloud {

class Database;

/// Issues and checks expiring tokens, with a secret made at the cloud's first start.
class Signer {
public:
    enum class Verdict { Valid, Forged, Expired };
    struct Claim {
        Verdict verdict;
        std::string subject;
    };

    Signer(Database& database, UnixClock clock);

    /// A token is good for its `purpose` only, so one kind cannot be passed off as another.
    std::string Sign(const std::string& purpose, const std::string& subject, std::chrono::seconds lifetime) const;
    Claim Check(const std::string& purpose, const std::string& token) const;

private:
    std::string Digest(const std::string& text) const;

    UnixClock clock;
    std::string secret;
};

/// Hex text that nobody can guess.
std::string RandomId();
/// The SHA-256 of the text, in hex, to keep in the place of a secret.
std::string Fingerprint(const std::string& text);
bool EqualInConstantTime(const std::string& a, const std::string& b);

}  // namespace lumarix::localcloud
