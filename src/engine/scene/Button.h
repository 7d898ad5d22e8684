#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

/// Something to tap. Its children are its look; it dips while pressed and is dimmed while off.
class Button : public Node, public PointerListener {
    Q_OBJECT
    Q_PROPERTY(QString handler MEMBER handler)
    /// Passed to a handler that takes a number, and part of the button's name.
    Q_PROPERTY(int argument MEMBER argument)
    Q_PROPERTY(bool interactable MEMBER interactable)
    Q_PROPERTY(bool dips MEMBER dips)
    Q_PROPERTY(bool dims MEMBER dims)

public:
    /// However small it looks, it catches fingers in a square of this size.
    static constexpr double kLeastTarget = 140;

    bool interactable = true;
    int argument = -1;

    /// While set, a tap runs this in place of the handler.
    Action detour;

    std::string Handler() const { return handler.toStdString(); }
    /// For a button whose job changes. Its component then binds the new handler.
    void SetHandler(std::string_view name) { handler = QString::fromUtf8(name); }
    /// Runs the handler, whatever the detour.
    void Click() const;
    void Bind(std::string_view component, std::function<void(int)> onClick);
    bool IsBound() const { return onClick != nullptr; }
    /// As in "LevelIcon.Click:3".
    std::string ControlName() const;

    bool Catches(Vec2 local) const override { return Covers(local, {kLeastTarget, kLeastTarget}); }
    bool AllowsInteraction() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&, bool isStillOver) override;
    void OnPointerCancel() override { DipTo(1); }

protected:
    double ShownScale() const override { return dip; }
    double ShownAlpha() const override;

private:
    void DipTo(double scale);

    QString handler;
    bool dips = true;
    bool dims = true;
    std::string component;
    std::function<void(int)> onClick;
    double dip = 1;
    /// Owns the dip, so that stopping the button's own tweens cannot leave it pressed.
    Owner spring;
};

}  // namespace lumarix
