#include "engine/scene/RasterCache.h"

#include <QCache>

namespace lumarix::RasterCache {
namespace {

constexpr qsizetype kMaxBytes = 11 * 1024 * 1024;

QCache<QString, QImage> cache(kMaxBytes);

}  // namespace

QImage Get(const QString& key, const std::function<QImage()>& draw) {
    if (const QImage* known = cache.object(key)) return *known;
    QImage image = draw();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void Clear() { cache.clear(); }

QImage Blank(QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace lumarix::RasterCache
