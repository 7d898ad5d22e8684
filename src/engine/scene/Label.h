#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

class TextBlock;

/// Text that wraps and shrinks to fit its rectangle. It is plain unless the layout says `rich`.
class Label : public Graphic, public PointerListener {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text)
    /// Names the translation it shows, which its component keeps up to date.
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QStringList families MEMBER families)
    Q_PROPERTY(double fontSize MEMBER fontSize)
    Q_PROPERTY(int weight MEMBER weight)
    /// Where the lines lie in the rectangle: 0 is left or top, 0.5 the middle, 1 right or bottom.
    Q_PROPERTY(QPointF align MEMBER align)
    Q_PROPERTY(bool wraps MEMBER wraps)
    /// Keeps its ink inside the ellipse that its rectangle holds.
    Q_PROPERTY(bool round MEMBER isRound)
    /// The share of its font size below which a long word breaks at a hyphen rather than shrink.
    Q_PROPERTY(double floor MEMBER floor)
    /// The least size a word that cannot break shrinks to.
    Q_PROPERTY(double smallest MEMBER smallest)
    /// Keeps its font size and takes the height its lines need.
    Q_PROPERTY(bool grows MEMBER grows)
    Q_PROPERTY(bool rich MEMBER isRich)
    /// The folder of art that inline sprites come from.
    Q_PROPERTY(QString sprites MEMBER spriteFolder)
    Q_PROPERTY(QColor shadow MEMBER shadow)

public:
    Label();
    ~Label() override;

    std::string Text() const { return text.toStdString(); }
    void SetText(std::string_view other);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    std::string Key() const { return key.toStdString(); }

    /// The size it is drawn at, after shrinking.
    double FontSize() const;
    /// The size it is given, before shrinking.
    double GivenFontSize() const { return fontSize; }
    void SetFontSize(double size);
    /// The least it may shrink to.
    double Smallest() const { return std::min(fontSize, smallest); }
    void SetSmallest(double size);
    /// The room its lines take.
    Vec2 TextSize() const;
    /// The ink of each line, in its own space.
    std::vector<std::pair<Vec2, Vec2>> InkBoxes() const;

    /// The text without its tags.
    std::string ShownText() const;
    /// Every letter has a glyph and lies inside the rectangle, with no word broken but at a hyphenation point.
    bool Fits() const;

    /// Takes the address of a tapped link.
    std::function<void(const std::string&)> OnLink;
    /// The world position of each link, in order.
    std::vector<Vec2> LinkPositions() const;
    bool Catches(Vec2 local) const override { return OnLink && !LinkAt(local).empty(); }
    void OnPointerUp(const PointerEvent& event, bool isStillOver) override;

protected:
    Raster Paint(Vec2 size, double pixelsPerUnit) override;

private:
    const TextBlock& Block() const;
    /// From the block's space to the node's own.
    QTransform BlockToLocal() const;
    std::string LinkAt(Vec2 local) const;

    QString text;
    QString key;
    QStringList families;
    double fontSize = 56;
    int weight = QFont::Bold;
    QPointF align{0.5, 0.5};
    bool wraps = true;
    bool isRound = false;
    double floor = 0.75;
    double smallest = 30;
    bool grows = false;
    bool isRich = false;
    QString spriteFolder = QStringLiteral("common");
    QColor shadow = Qt::transparent;

    mutable std::unique_ptr<TextBlock> block;
    mutable Vec2 blockBox;
};

}  // namespace lumarix
