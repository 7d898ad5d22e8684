#include "engine/scene/Sprite.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <atomic>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace lumarix {
namespace {

/// A drawing's size is the view box of its first element. Qt's renderer would read every shape of it to tell.
QSizeF DrawingSize(const QString& file) {
    QFile drawing(file);
    QXmlStreamReader reader(drawing.open(QIODevice::ReadOnly) ? &drawing : nullptr);
    while (!reader.atEnd() && !reader.isStartElement()) reader.readNext();
    QString box = reader.attributes().value(QLatin1String("viewBox")).toString();
    const QStringList numbers = box.replace(u',', u' ').simplified().split(u' ');
    bool isWidth = false;
    bool isHeight = false;
    const QSizeF size(numbers.value(2).toDouble(&isWidth), numbers.value(3).toDouble(&isHeight));
    if (numbers.size() == 4 && isWidth && isHeight) return size;
    return QSvgRenderer(file).viewBoxF().size();
}

}  // namespace

struct Sprite::Source {
    std::string name;
    QString file;
    /// A photograph's file, read at each size it is drawn at.
    QByteArray photograph;
    std::optional<QSizeF> size;

    bool IsDrawing() const { return file.endsWith(u".svg"); }
};

Sprite Sprite::Art(std::string_view name) {
    const Sprite sprite = Load(std::string("Art/").append(name));
    if (!sprite) Log::Error("There is no art named {0}", name);
    return sprite;
}

Sprite Sprite::Load(std::string_view path) {
    static std::map<std::string, Sprite, std::less<>> known;
    if (const auto found = known.find(path); found != known.end()) return found->second;

    const auto file = Resources::Find(path, {".svg", ".png", ".jpg"});
    if (!file) return {};
    Sprite& sprite = known[std::string(path)];
    sprite.source = std::make_shared<Source>(Source{std::string(path), QString::fromStdString(*file), {}, {}});
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes) {
    static std::atomic<int> count;
    // Read whole here once, to know that it is a picture; drawn, it is read again at the size the screen asks, which
    // for a cell is a small share of its pixels.
    QByteArray photograph(bytes.data(), std::ssize(bytes));
    const QImage picture = QImage::fromData(photograph);
    Sprite sprite;
    if (!picture.isNull())
        sprite.source = std::make_shared<Source>(
            Source{fmt::format("#{0}", ++count), {}, std::move(photograph), QSizeF(picture.size())});
    return sprite;
}

Vec2 Sprite::Size() const {
    if (!source) return {};
    if (!source->size)
        source->size = source->IsDrawing() ? DrawingSize(source->file) : QSizeF(QImageReader(source->file).size());
    return {source->size->width(), source->size->height()};
}

std::string Sprite::Stamp() const {
    if (!source) return {};
    if (!source->photograph.isEmpty()) return std::to_string(source->photograph.size());
    const std::filesystem::path file = source->file.toStdString();
    std::error_code error;
    return fmt::format("{0}@{1}", std::filesystem::file_size(file, error),
                       std::filesystem::last_write_time(file, error).time_since_epoch().count());
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return source ? source->name : kNone;
}

void Sprite::Draw(QPainter& painter, const QRectF& target) const {
    if (!source) return;
    if (source->IsDrawing()) return QSvgRenderer(source->file).render(&painter, target);

    // Scaled beforehand, since the painter's own filter skips pixels when it shrinks by more than half.
    const QSize pixels = painter.transform().mapRect(target).size().toSize();
    if (pixels.isEmpty()) return;
    QBuffer photograph;
    photograph.setData(source->photograph);
    QImageReader reader;
    if (source->photograph.isEmpty())
        reader.setFileName(source->file);
    else
        reader.setDevice(&photograph);
    reader.setScaledSize(pixels);
    painter.drawImage(target, reader.read());
}

}  // namespace lumarix
