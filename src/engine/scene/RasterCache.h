#pragma once

#include <QImage>
#include <functional>

/// Recently drawn pictures, shared by the items that show the same thing at the same size.
namespace lumarix::RasterCache {

QImage Get(const QString& key, const std::function<QImage()>& draw);
void Clear();

/// A transparent image in the format the renderers copy fastest.
QImage Blank(QSize size);

}  // namespace lumarix::RasterCache
