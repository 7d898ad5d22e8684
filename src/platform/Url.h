#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <string>
#include <string_view>

namespace lumarix {

/// The fields of a query or of a form body.
using Form = std::map<std::string, std::string>;

/// Escapes everything but letters, digits and "-._~".
inline std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    constexpr std::string_view kSafeMarks = "-._~";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte)) || kSafeMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        }
    }
    return encoded;
}

/// A percent sign without two hex digits after it stands for itself.
inline std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* const at = text.data() + i;
        unsigned byte = 0;
        if (*at == '%' && i + 2 < text.size() && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += *at;
        }
    }
    return decoded;
}

inline std::string EncodeForm(const Form& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        if (!encoded.empty()) encoded += '&';
        encoded += UrlEncode(name) + '=' + UrlEncode(value);
    }
    return encoded;
}

inline Form DecodeForm(std::string text) {
    std::ranges::replace(text, '+', ' ');
    Form form;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view field = rest.substr(0, rest.find('&'));
        const std::size_t equals = std::min(field.find('='), field.size());
        form[UrlDecode(field.substr(0, equals))] = UrlDecode(field.substr(std::min(equals + 1, field.size())));
        rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    }
    return form;
}

/// The form in which an address may be logged: keys and signatures travel in the query.
inline std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

/// Scheme, host and port.
inline std::string OriginOf(const std::string& url) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t scheme = url.find(kSchemeEnd);
    return scheme == std::string::npos ? "" : url.substr(0, url.find_first_of("/?", scheme + kSchemeEnd.size()));
}

/// Whether a name that came from outside can stand for one entry of a folder, and for nothing beyond it.
inline bool IsPlainName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace lumarix
