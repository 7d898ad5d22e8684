#pragma once

#include <filesystem>
#include <string>

#include "engine/Future.h"
#include "platform/CloudResult.h"

namespace lumarix {

class CloudStorage;

/// The place of one file in a bucket.
struct StorageReference {
    CloudStorage* storage;
    std::string path;

    std::string ToString() const;
};

/// One bucket of files, reached as the player who is signed in.
class CloudStorage {
public:
    explicit CloudStorage(std::string address) : address(std::move(address)) {}
    virtual ~CloudStorage() = default;

    StorageReference Child(std::string path) { return {this, std::move(path)}; }

    /// The file appears under its name only once it is whole.
    virtual Future<CloudResult> GetFileAsync(const std::string& path, const std::filesystem::path& file) = 0;
    virtual Future<CloudResult> GetBytesAsync(const std::string& path, size_t maxBytes) = 0;
    virtual Future<CloudResult> PutBytesAsync(const std::string& path, const std::string& bytes) = 0;
    virtual Future<CloudResult> DeleteAsync(const std::string& path) = 0;

    /// "gs://" and the bucket's name.
    const std::string address;
};

inline std::string StorageReference::ToString() const { return storage->address + '/' + path; }

}  // namespace lumarix
