#pragma once

#include "engine/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

/// Places one of Qt's text editors on the canvas. The editor is laid out in canvas units.
class TextField : public Node, public PointerListener {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor MEMBER editor)
    /// Shown while the field is empty.
    Q_PROPERTY(lumarix::Node* placeholder MEMBER placeholder)
    Q_PROPERTY(double padding MEMBER padding)
    Q_PROPERTY(int maxLength MEMBER maxLength)

public:
    TextField() { setClip(true); }

    std::string Text() const;
    void SetText(std::string_view text);

    Event<> Changed;

    bool Catches(Vec2 local) const override { return Covers(local, {}); }
    void OnPointerUp(const PointerEvent& event, bool isStillOver) override;

protected:
    void componentComplete() override;
    void OnPresent(const Projection& projection) override;
    void OnConceal() override { editor->setFocus(false); }

private slots:
    void OnEdited();

private:
    /// From the editor's space to the node's own, scrolled so that the cursor shows.
    QTransform EditorToLocal() const;

    QQuickItem* editor = nullptr;
    Node* placeholder = nullptr;
    double padding = 0;
    int maxLength = 10'000;
};

}  // namespace lumarix
