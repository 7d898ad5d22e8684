#pragma once

#include <filesystem>
#include <string>

#include "localcloud/Call.h"
#include "localcloud/Types.h"

namespace lumarix::localcloud {

class Allowance;
class Database;
class Journal;
class Signer;

/// Push messaging: each install subscribes to topics and collects what was sent to them. Only the publisher sends.
class PushService {
public:
    PushService(const std::filesystem::path& folder, Database& database, const Signer& signer, Journal& journal,
                Allowance& anonymous, UnixClock clock);

    /// {installId, installKey} -> {token}. The first to ask for an install holds it, and only the same key
    /// gets another token for it.
    HttpResponse Register(const Call& call);
    HttpResponse SetTopic(const Call& call);
    HttpResponse Send(const Call& call);
    HttpResponse Collect(const Call& call);

private:
    std::string InstallOf(const Json& body) const;

    Database& database;
    const Signer& signer;
    Journal& journal;
    Allowance& anonymous;
    UnixClock clock;
    std::string publisherSecret;
};

}  // namespace lumarix::localcloud
