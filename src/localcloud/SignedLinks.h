#pragma once

#include <string>

#include "localcloud/Call.h"

namespace lumarix::localcloud {

class Accounts;
class ContentFolder;
class Signer;

/// The object store: a signed-in player asks for short-lived links, and whoever holds one may download.
class SignedLinks {
public:
    SignedLinks(Accounts& accounts, const Signer& signer, const ContentFolder& content);

    HttpResponse Issue(const Call& call);
    HttpResponse Download(const Call& call);

private:
    Json LinkTo(const std::string& key, const std::string& origin) const;

    Accounts& accounts;
    const Signer& signer;
    const ContentFolder& content;
};

}  // namespace lumarix::localcloud
