/*
 * Places a Qt text editor on the canvas and keeps the text in that editor alone, reading and
 * writing it as a property by name. An edit is cut to the length limit before listeners hear of
 * it. EditorToLocal joins the two spaces: OnPresent uses it to lay the editor over the node, and
 * OnPointerUp uses its inverse to turn a click into a cursor position.
 */
#include "engine/scene/TextField.h"

namespace lumarix {

std::string TextField::Text() const { return editor->property("text").toString().toStdString(); }

void TextField::SetText(std::string_view text) { editor->setProperty("text", QString::fromUtf8(text)); }

void TextField::componentComplete() {
    Node::componentComplete();
    editor->setParentItem(this);
    editor->setTransformOrigin(QQuickItem::TopLeft);
    connect(editor, SIGNAL(textChanged()), this, SLOT(OnEdited()));
}

void TextField::OnEdited() {
    const int length = static_cast<int>(editor->property("text").toString().size());
    if (length > maxLength) {
        // The removal changes the text, so this slot runs again with a permitted length and does
        // the rest then.
        QMetaObject::invokeMethod(editor, "remove", Q_ARG(int, maxLength), Q_ARG(int, length));
        return;
    }
    if (placeholder) placeholder->SetActive(length == 0);
    InvokeSafely([this] { Changed(); });
}

QTransform TextField::EditorToLocal() const {
    const double cursorBottom = editor->property("cursorRectangle").toRectF().bottom();
    // With a cursor bottom at 130 and 100 units of room, the text moves up by 30.
    const double scrolled = std::max(0.0, cursorBottom - (Size().y - 2 * padding));
    return QTransform::fromTranslate(LowerLeft().x + padding, UpperRight().y - padding + scrolled).scale(1, -1);
}

void TextField::OnPresent(const Projection& projection) {
    const QTransform toDevice = EditorToLocal() * projection.toDevice;
    editor->setWidth(Size().x - 2 * padding);
    editor->setPosition(toDevice.map(QPointF()) / projection.pixelRatio);
    // The scaling starts from the top left corner set in componentComplete, so it leaves the
    // position alone.
    editor->setScale(toDevice.m11() / projection.pixelRatio);
}

void TextField::OnPointerUp(const PointerEvent& event, bool isStillOver) {
    if (!isStillOver) return;
    const Vec2 local = ToLocal(event.position);
    const QPointF point = EditorToLocal().inverted().map(QPointF(local.x, local.y));
    int cursor = 0;
    QMetaObject::invokeMethod(editor, "positionAt", Q_RETURN_ARG(int, cursor), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    editor->setProperty("cursorPosition", cursor);
    editor->forceActiveFocus();
}

}  // namespace lumarix
