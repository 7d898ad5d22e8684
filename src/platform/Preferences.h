#pragma once

#include <string>

#include "engine/Future.h"
#include "engine/Singleton.h"

namespace lumarix {

/// The device's store of named texts. A change shows at once, and the latest one is what reaches the disk.
/// After a kill or a full disk the store holds an earlier state whole, never a mixture.
class Preferences : public Singleton<Preferences> {
public:
    virtual ~Preferences() = default;

    virtual std::optional<std::string> Get(const std::string& name) const = 0;

    /// These tell whether the change is safely stored. A failure is logged.
    virtual bool Set(const std::string& name, const std::string& value) = 0;
    virtual bool Delete(const std::string& name) = 0;
    /// The same without holding up the frame. A change that cannot be stored is taken back, unless a later one has
    /// replaced it, and the caller logs the failure.
    virtual Future<bool> SetInBackground(const std::string& name, const std::string& value) = 0;
};

}  // namespace lumarix
