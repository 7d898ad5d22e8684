#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

/// What every reader here shares: a reader may refuse its input by throwing one of the standard exceptions, and must
/// do nothing else wrong with it. The sanitizers and the fuzzer judge the rest.
#define LUMARIX_FUZZ(body)                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        const std::string text(reinterpret_cast<const char*>(data), size);              \
        try {                                                                           \
            body                                                                        \
        } catch (const std::exception&) {                                               \
        }                                                                               \
        return 0;                                                                       \
    }
