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
    PushService(std::string publisherSecret, Database& database, const Signer& signer, Journal& journal,
                Allowance& installs, UnixClock clock);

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
    Allowance& installs;
    UnixClock clock;
    std::string publisherSecret;
};

/// The publisher's secret in the cloud's folder. A start that finds none, or an empty one, makes it.
std::string PublisherSecretIn(const std::filesystem::path& folder);

}  // namespace lumarix::localcloud
