#pragma once

#include <QImage>
#include <filesystem>
#include <functional>

/// Recently drawn pictures, shared by the items that show the same thing at the same size.
namespace lumarix::RasterCache {

/// A picture kept on disk as well is read there by the next start instead of being drawn again. The key must then
/// name what it is drawn from, file and version.
enum class Keep { InMemory, OnDisk };

QImage Get(const QString& key, const std::function<QImage()>& draw, Keep keep = Keep::InMemory);
void Clear();
/// Where the pictures kept on disk are; none are kept while it is empty.
void KeepOnDiskIn(std::filesystem::path folder);

/// A transparent image in the format the renderers copy fastest.
QImage Blank(QSize size);

}  // namespace lumarix::RasterCache
