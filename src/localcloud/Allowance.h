#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace lumarix::localcloud {

/// How often a client may do something, each on its own and all of them together. Each is given a bucket of
/// `burst` turns that refills one turn every `refillSeconds`, and all of them together share a larger bucket.
class Allowance {
public:
    struct Rate {
        double burst;
        double refillSeconds;
    };

    Allowance(Rate each, Rate overall) : each(each), overall(overall), all{overall.burst, 0} {}

    /// False when the client, or everybody, has had their turns for now.
    bool Take(const std::string& client, std::int64_t now);

private:
    struct Bucket {
        double turns;
        std::int64_t time;
    };

    static double Refilled(const Bucket& bucket, const Rate& rate, std::int64_t now);
    void Forget(std::int64_t now);

    const Rate each;
    const Rate overall;
    Bucket all;
    std::map<std::string, Bucket> clients;
};

}  // namespace lumarix::localcloud
