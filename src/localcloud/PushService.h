#pragma once

#include <string>

#include "localcloud/Call.h"

namespace lumarix::localcloud {

class Database;
class Journal;
class Signer;

/// Push messaging: each install subscribes to topics and collects what was sent to them.
class PushService {
public:
    PushService(Database& database, const Signer& signer, Journal& journal);

    HttpResponse Register(const Call& call);
    HttpResponse SetTopic(const Call& call);
    HttpResponse Send(const Call& call);
    HttpResponse Collect(const Call& call);

private:
    std::string InstallOf(const Json& body) const;

    Database& database;
    const Signer& signer;
    Journal& journal;
};

}  // namespace lumarix::localcloud
