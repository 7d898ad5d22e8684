#include "engine/scene/RasterCache.h"

#include <QCache>
#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "engine/Files.h"
#include "engine/Worker.h"

namespace lumarix::RasterCache {
namespace {

namespace fs = std::filesystem;

constexpr qsizetype kMaxBytes = 11 * 1024 * 1024;
/// Those of the last few starts, a screenful each; a resized window or another event brings new ones.
constexpr size_t kMostKeptOnDisk = 64;
constexpr std::uintmax_t kMostBytesKeptOnDisk = 64 * 1024 * 1024;
constexpr std::string_view kKeptExtension = ".picture";
/// Longer than any screen's, and short enough that no file can ask for more memory than it holds.
constexpr std::int32_t kLongestSide = 16384;

QCache<QString, QImage> cache(kMaxBytes);
fs::path keptFolder;

/// What precedes the pixels in a kept file, which are stored as they lie in memory.
struct Header {
    char mark[4] = {'L', 'M', 'X', 'P'};
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t format = 0;
};

fs::path KeptFile(const QString& key) {
    const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return keptFolder / (name.toStdString() + std::string(kKeptExtension));
}

/// Nothing for a file that is missing, damaged or of another kind. The pixels go straight from the file into the
/// picture: a screen's background is megabytes, and the first frame waits for it.
std::optional<QImage> ReadKept(const fs::path& file) {
    QFile kept(file);
    Header header;
    if (!kept.open(QIODevice::ReadOnly) || kept.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header)
        return std::nullopt;
    const auto format = QImage::Format(header.format);
    const bool isKnown = format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
    const auto isSide = [](std::int32_t side) { return side > 0 && side <= kLongestSide; };
    if (std::memcmp(header.mark, Header().mark, sizeof header.mark) != 0 || !isKnown || !isSide(header.width) ||
        !isSide(header.height) || kept.size() - qint64(sizeof header) != qint64(header.width) * header.height * 4)
        return std::nullopt;
    QImage image(header.width, header.height, format);
    if (image.isNull() || image.bytesPerLine() != header.width * 4) return std::nullopt;
    if (kept.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return std::nullopt;
    return image;
}

/// On the worker. Only the newest few stay, together no larger than a few screens of the largest phones.
bool StoreKept(const fs::path& file, const QImage& image) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    Header header{.width = image.width(), .height = image.height(), .format = int(image.format())};
    std::string bytes(sizeof header + size_t(image.sizeInBytes()), '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, image.constBits(), size_t(image.sizeInBytes()));
    if (!WriteFile(file, bytes)) return false;

    std::vector<std::pair<fs::file_time_type, fs::path>> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error))
        if (entry.path().extension() == kKeptExtension) kept.emplace_back(entry.last_write_time(error), entry.path());
    std::ranges::sort(kept, std::greater{});
    std::uintmax_t bytesKept = 0;
    for (size_t index = 0; index < kept.size(); ++index) {
        bytesKept += fs::file_size(kept[index].second, error);
        if (index >= kMostKeptOnDisk || (index > 0 && bytesKept > kMostBytesKeptOnDisk))
            fs::remove(kept[index].second, error);
    }
    return true;
}

}  // namespace

QImage Get(const QString& key, const std::function<QImage()>& draw, Keep keep) {
    if (const QImage* known = cache.object(key)) return *known;
    const bool isKept = keep == Keep::OnDisk && !keptFolder.empty() && Worker::Instance;
    std::optional<QImage> image = isKept ? ReadKept(KeptFile(key)) : std::nullopt;
    if (!image) {
        image = draw();
        if (isKept) Worker::Run([file = KeptFile(key), drawn = *image] { return StoreKept(file, drawn); });
    }
    cache.insert(key, new QImage(*image), image->sizeInBytes());
    return *image;
}

void Clear() { cache.clear(); }

void KeepOnDiskIn(fs::path folder) { keptFolder = std::move(folder); }

QImage Blank(QSize size) {
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace lumarix::RasterCache
