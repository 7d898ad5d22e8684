#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

class QPainter;
class QRectF;

namespace lumarix {

/// A drawing or a picture, cheap to copy and compare; empty by default.
class Sprite {
public:
    Sprite() = default;

    /// Our own art, such as "common/coin". A missing one is logged as an error.
    static Sprite Art(std::string_view name);
    /// Any SVG, PNG or JPEG resource; empty when there is none.
    static Sprite Load(std::string_view path);
    /// A picture from its file's bytes; empty when they are none. Safe on the worker.
    static Sprite Decode(std::string_view bytes);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite& other) const { return source == other.source; }

    /// Its own size in canvas units.
    Vec2 Size() const;
    /// The resource's path, or a name of its own for a decoded picture.
    const std::string& Name() const;
    /// Changes with the file: its size and when it was written.
    std::string Stamp() const;
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    struct Source;
    std::shared_ptr<Source> source;
};

}  // namespace lumarix
