#pragma once

#include "engine/scene/Items.h"

/// In a component's constructor: binds a member function to the buttons whose `handler` is its name.
#define HANDLE(handler) Handle(#handler, this, &std::remove_pointer_t<decltype(this)>::handler)

namespace lumarix {

/// A piece of game code with a layout of its own, which it builds, owns and looks items up in.
/// The layouts of components placed inside it are theirs, and out of its sight.
class Component : public Owner {
public:
    /// Becomes a reference to whichever kind of item it is assigned to: `Label& title = Find("title");`
    struct Found {
        Node& node;

        template <std::derived_from<Node> Item>
        operator Item&() const {
            if (auto* item = qobject_cast<Item*>(&node)) return *item;
            ThrowWrongKind(node, Item::staticMetaObject);
        }
    };

    /// Gives the text of a label's `key`. The game sets it.
    static inline std::function<std::string(std::string_view key)> Translator;

    /// The layout's name is also the component's, in the names of its controls.
    Component(std::string_view layout, Node& parent);
    virtual ~Component();

    Node& Root() const { return *root; }

    /// By `objectName`. These throw, by name, for an item or a handler that the layout lacks.
    Found Find(std::string_view name) const;

    template <class Item>
    Item& Find(std::string_view name) const {
        return Find(name);
    }

    /// Every item of that name, in the layout's order.
    template <class Item = Node>
    std::vector<Item*> FindAll(std::string_view name) const {
        std::vector<Item*> items;
        for (Node* node : Named(name)) items.push_back(&Found{*node}.operator Item&());
        return items;
    }

    /// The handler may take nothing, or the button's `argument` as a number or an enumeration.
    template <class Target, class Class, class... Argument>
    void Handle(std::string_view handler, Target* target, void (Class::*method)(Argument...)) {
        Bind(handler, [=]([[maybe_unused]] int argument) { (target->*method)(static_cast<Argument>(argument)...); });
    }

    template <class Target, class Class, class... Argument>
    void Handle(std::string_view handler, Target* target, void (Class::*method)(Argument...) const) {
        Bind(handler, [=]([[maybe_unused]] int argument) { (target->*method)(static_cast<Argument>(argument)...); });
    }

    void Handle(std::string_view handler, Action action);

    /// Numbers the buttons of a component that stands many times, as in "LevelIcon.Click:3".
    void SetControlIndex(int index) const;

    /// Rewrites every label that has a `key`, those of the components inside too.
    void TranslateLabels() const;
    /// Throws, by name, for a button here or in a component inside whose handler nobody took.
    void CheckHandlers() const;

private:
    [[noreturn]] static void ThrowWrongKind(const Node& node, const QMetaObject& wanted);
    std::vector<Node*> Named(std::string_view name) const;
    void Bind(std::string_view handler, const std::function<void(int)>& onClick);

    const std::unique_ptr<Node> root;
};

}  // namespace lumarix
