#pragma once

namespace lumarix {

/// Gives a service its `Instance`, which is set for exactly as long as the service exists.
template <class Service>
class Singleton {
public:
    static inline Service* Instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The pointer is only stored while the service is still under construction, never used.
    __attribute__((no_sanitize("vptr"))) Singleton() { Instance = static_cast<Service*>(this); }
    ~Singleton() { Instance = nullptr; }
};

}  // namespace lumarix
