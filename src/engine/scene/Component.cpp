/*
 * Builds a component's nodes from a named layout and ties code to them by item and handler names.
 * The root carries the layout's name in `componentName`, which marks the border where the searches
 * of an enclosing component stop. A name that matches nothing throws.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/scene/Layouts.h"

namespace lumarix {
namespace {

enum class Reach { OwnLayout, Everything };

// Visits parents before their children. The starting node is visited whatever its `componentName`;
// under `OwnLayout`, a child that has one is skipped with all that lies below it.
template <class Item, class Visitor>
void ForEach(Node& node, Reach reach, const Visitor& visit) {
    if (auto* item = qobject_cast<Item*>(&node)) visit(*item);
    for (Node* child : node.Children())
        if (reach == Reach::Everything || child->componentName.empty()) ForEach<Item>(*child, reach, visit);
}

[[noreturn]] void ThrowLacking(const Node& root, std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("The layout {0} has no {1} {2}", root.componentName, what, name));
}

}  // namespace

Component::Component(std::string_view layout, Node& parent) : root(Layouts::Instantiate(layout)) {
    root->componentName = layout;
    root->SetParent(parent);
    TranslateLabels();
}

Component::~Component() { root->setParentItem(nullptr); }

std::vector<Node*> Component::Named(std::string_view name) const {
    const QLatin1String wanted(name.data(), std::ssize(name));
    std::vector<Node*> nodes;
    ForEach<Node>(*root, Reach::OwnLayout, [&](Node& node) {
        if (node.objectName() == wanted) nodes.push_back(&node);
    });
    if (nodes.empty()) ThrowLacking(*root, "item named", name);
    return nodes;
}

// Where several items share the name, the first in the layout's order is taken.
Component::Found Component::Find(std::string_view name) const { return {*Named(name).front()}; }

void Component::ThrowWrongKind(const Node& node, const QMetaObject& wanted) {
    throw std::runtime_error(
        fmt::format("The item {0} is no {1}", node.objectName().toStdString(), wanted.className()));
}

void Component::Handle(std::string_view handler, Action action) {
    Bind(handler, [action = std::move(action)](int) { action(); });
}

// Buttons may share a handler: each gets its own copy of the action and passes its own `argument`
// when clicked.
void Component::Bind(std::string_view handler, const std::function<void(int)>& onClick) {
    bool isUsed = false;
    ForEach<Button>(*root, Reach::OwnLayout, [&](Button& button) {
        if (button.Handler() != handler) return;
        button.Bind(root->componentName, onClick);
        isUsed = true;
    });
    if (!isUsed) ThrowLacking(*root, "button with the handler", handler);
}

void Component::SetControlIndex(int index) const {
    ForEach<Button>(*root, Reach::OwnLayout, [index](Button& button) { button.argument = index; });
}

void Component::TranslateLabels() const {
    ForEach<Label>(*root, Reach::Everything, [](Label& label) {
        // Without a key or a translator, the label keeps the text it has.
        if (const std::string key = label.Key(); !key.empty() && Translator) label.SetText(Translator(key));
    });
}

// Looks into the components inside as well, so it has to run after they have bound their handlers.
// Buttons with an empty handler pass.
void Component::CheckHandlers() const {
    ForEach<Button>(*root, Reach::Everything, [this](const Button& button) {
        if (!button.IsBound() && !button.Handler().empty())
            ThrowLacking(*root, "code for the handler", button.Handler());
    });
}

}  // namespace lumarix
