#pragma once

#include <cstdint>
#include <string>

#include "localcloud/Call.h"

namespace lumarix::localcloud {

class Accounts;
class ContentFolder;
class Database;

/// File storage. Any signed-in player reads the content bucket; in the saves bucket each has a folder of their own.
class Buckets {
public:
    Buckets(Database& database, Accounts& accounts, const ContentFolder& content);

    HttpResponse Download(const Call& call);
    HttpResponse Upload(const Call& call);
    HttpResponse Delete(const Call& call);

private:
    enum class Access { Read, Write };
    struct Object {
        std::string bucket;
        std::string path;
    };

    Object Authorize(const Call& call, Access access);
    void CheckQuota(const std::string& bucket, const std::string& path, std::int64_t size);

    Database& database;
    Accounts& accounts;
    const ContentFolder& content;
};

}  // namespace lumarix::localcloud
