/*
 * Declares a bucket client that borrows the app's sign-in client for its tokens. Its address is
 * kept by the base class.
 */
#pragma once

#include "engine/Owner.h"
#include "platform/CloudStorage.h"
#include "platform/HttpTypes.h"

namespace lumarix {

class CloudAuth;

/// The client of one bucket of the storage service.
class RestStorage final : public CloudStorage, Owner {
public:
    // The sign-in client is not owned and must outlive this object.
    RestStorage(std::string address, CloudAuth& auth) : CloudStorage(std::move(address)), auth(auth) {}

    Future<CloudResult> GetFileAsync(const std::string& path, const std::filesystem::path& file) override;
    Future<CloudResult> GetBytesAsync(const std::string& path, size_t maxBytes) override;
    Future<CloudResult> PutBytesAsync(const std::string& path, const std::string& bytes) override;
    Future<CloudResult> DeleteAsync(const std::string& path) override;

private:
    std::string BucketUrl() const;
    std::string ObjectUrl(const std::string& path) const;
    // Takes the request by value, since the routine changes its headers and keeps it between
    // tries.
    RoutineOf<CloudResult> Send(HttpRequest request);

    CloudAuth& auth;
};

}  // namespace lumarix
