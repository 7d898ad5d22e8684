/*
 * Plays the game through its window as a user would, but on virtual time. Looking starts from the
 * canvas: one walk collects the nodes that are shown, and the methods filter these by name, reach
 * or clipping. Acting turns world positions into Qt events sent straight to the stage, which are
 * handled before the call returns. Time moves on only through Wait, which runs whole frames, or
 * through a jump of the clock. Texts, controls and places are worked out anew on each call, so
 * they hold only until the next frame or event.
 */
#include "driver/Player.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "engine/Strings.h"
#include "engine/scene/Items.h"
#include "engine/scene/TextBlock.h"

namespace lumarix {
namespace {

constexpr double kOpenAlpha = 0.1;

// Fills in only what the caller left open, so the clock, the seed and the language do not depend
// on the machine.
GameOptions OnVirtualTime(GameOptions options) {
    options.virtualStart = options.virtualStart.value_or(kDefaultStart);
    options.seed = options.seed.value_or(1);
    if (options.culture.empty()) options.culture = "en-US";
    return options;
}

bool IsShown(const Node& node) { return node.IsActive() && node.Alpha() > 0 && node.Scale().x != 0; }

template <class Item>
void CollectShown(Node& node, std::vector<Item*>& found) {
    // A hidden node takes everything below it along, however visible the children are by
    // themselves.
    if (!IsShown(node)) return;
    if (auto* item = qobject_cast<Item*>(&node)) found.push_back(item);
    // Counted after the node itself was added, so a child that hides its siblings removes what
    // earlier children brought in but not the parent. Children that come later are still added.
    const size_t beforeChildren = found.size();
    for (Node* child : node.Children()) {
        if (child->HidesSiblings()) found.resize(beforeChildren);
        CollectShown(*child, found);
    }
}

template <class Item>
std::vector<Item*> Shown(Node& root) {
    std::vector<Item*> found;
    CollectShown(root, found);
    return found;
}

/// Where a finger reaches the button: its middle, or else somewhere that nothing covers.
std::optional<Vec2> ReachOf(const Button& button, const PointerRouter& pointer) {
    // After the middle come points above, below, left and right of it, and last one close to the
    // lower left corner. Shares of the size keep them inside a button of any size.
    for (const Vec2 share : {Vec2{0.5, 0.5}, {0.5, 0.85}, {0.5, 0.15}, {0.1, 0.5}, {0.9, 0.5}, {0.03, 0.03}}) {
        const Vec2 world = button.ToWorld(button.LowerLeft() + button.Size() * share);
        // Asks the same router that handles real presses, so a covered point is refused because
        // the listener there is another one.
        if (pointer.ListenerAt(world) == &button) return world;
    }
    return std::nullopt;
}

// Goes by the centre alone: a label half scrolled out of a list still counts while its middle lies
// inside each clipping ancestor.
bool IsInView(const Node& item) {
    for (const Node* around = item.Parent(); around; around = around->Parent())
        if (around->clip() && !around->Covers(around->ToLocal(item.WorldCentre()), {})) return false;
    return true;
}

double WorldScale(const Label& label) {
    // Measures how long one unit of the label is in the world. Taking the length of the vector
    // keeps this right for a rotated label.
    const Vec2 up = label.ToWorld({0, 1}) - label.ToWorld({0, 0});
    return std::hypot(up.x, up.y);
}

// Climbs to the node just below the topmost one, which is the view. The node passed in must have a
// parent.
std::string ViewOf(const Node* node) {
    while (node->Parent()->Parent()) node = node->Parent();
    return node->componentName;
}

}  // namespace

Player::Witness::Witness() {
    Outbox::Sent.Subscribe(*this, [this](const OutboxEntry& entry) { outbox.push_back(entry); });
    Log::Written.Subscribe(*this, [this](LogType type, const std::string& message) {
        // Warnings and other messages are dropped here, so Errors holds errors only.
        if (type == LogType::Error) errors.push_back(message);
    });
}

Player::Player(GameOptions options) : running(std::in_place, OnVirtualTime(std::move(options))) {}

void Player::Relaunch() {
    // A copy, because emplace destroys the old game, and its options with it, before it builds the
    // new one.
    GameOptions options = game.options;
    // The record and the link were meant for the first launch. Kept, they would be applied again
    // at each relaunch.
    options.record.reset();
    options.launchUrl.clear();
    // The new run goes on from the present virtual time and not from the first start.
    options.virtualStart = Clock::Now();
    // Another seed, so that the new run does not repeat the draws of the old one. The seed has to
    // be set by now, which OnVirtualTime sees to.
    ++*options.seed;
    running.emplace(std::move(options));
}

void Player::Wait(double seconds) {
    // A paused game runs no frames, so only its clock moves.
    if (game.IsPaused()) return Jump(FromSeconds(seconds));
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    for (long frames = std::lround(seconds / kFixedStep); frames > 0; --frames) runFrame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is asked before each frame, so one that already holds costs no time. It is
    // asked once more at the end and should have no side effects.
    for (double waited = 0; waited < seconds && !condition(); waited += kFixedStep) Wait(kFixedStep);
    return condition();
}

std::vector<std::string> Player::OpenViews() {
    std::vector<std::string> names;
    for (const Node* view : game.stage.Canvas().Children())
        if (view->IsActive() && view->Alpha() > kOpenAlpha) names.push_back(view->componentName);
    return names;
}

bool Player::Sees(std::string_view view) { return std::ranges::count(OpenViews(), view) > 0; }

// Lists the names that can be tapped now. Buttons that share a name appear once, at the place of
// the first one in reach.
std::vector<std::string> Player::Controls() {
    std::vector<std::string> names;
    for (const Button* button : Shown<Button>(game.stage.Canvas()))
        if (button->IsBound() && ReachOf(*button, game.stage.Pointer()) &&
            !std::ranges::count(names, button->ControlName()))
            names.push_back(button->ControlName());
    return names;
}

// Several buttons may carry the same name, so a covered one does not end the search.
std::optional<Vec2> Player::PlaceToTap(std::string_view control) {
    for (const Button* button : Shown<Button>(game.stage.Canvas()))
        if (button->ControlName() == control)
            if (const auto place = ReachOf(*button, game.stage.Pointer())) return place;
    return std::nullopt;
}

bool Player::CanTap(std::string_view control) { return PlaceToTap(control).has_value(); }

std::vector<VisibleText> Player::Texts() {
    std::vector<VisibleText> texts;
    for (const Label* label : Shown<Label>(game.stage.Canvas()))
        if (!label->Text().empty() && IsInView(*label))
            texts.push_back({ViewOf(label), label->ShownText(), label->Fits(), label->FontSize() * WorldScale(*label),
                             label->Smallest() * WorldScale(*label)});
    return texts;
}

bool Player::Reads(std::string_view part) {
    // Labels are compared by the text they show, so marks in the wanted part have to go as well.
    const std::string shown = TextBlock::Unmarked(part);
    return std::ranges::any_of(Texts(), [&shown](const VisibleText& each) { return Contains(each.text, shown); });
}

void Player::Tap(std::string_view control) {
    const auto place = PlaceToTap(control);
    if (!place)
        throw std::runtime_error(fmt::format("{0} is hidden, covered or off; open: {1}; in reach: {2}", control,
                                             Join(OpenViews(), " "), Join(Controls(), " ")));
    TapAt(*place);
}

void Player::TapWhenReady(std::string_view control) {
    constexpr double kGlance = 0.1;
    // Scrolls again at each glance, since the list may appear late or move on slowly. If the time
    // runs out, the Tap below throws and says what was in reach.
    for (double waited = 0; waited < kPatience && !CanTap(control); waited += kGlance) {
        ScrollTo(control);
        Wait(kGlance);
    }
    Tap(control);
}

void Player::ScrollTo(std::string_view control) {
    constexpr double kUnitsPerWheelAngle = 3;
    for (const Button* button : Shown<Button>(game.stage.Canvas())) {
        if (button->ControlName() != control) continue;
        const Node* list = button;
        while (list && !qobject_cast<const ScrollView*>(list)) list = list->Parent();
        if (!list) return;
        // The distance of the button from the middle of the list sets the turn of the wheel: 300
        // units above give an angle of 100, and a button below gives a negative one.
        const int angle = qRound((button->WorldCentre().y - list->WorldCentre().y) / kUnitsPerWheelAngle);
        const QPointF at = game.stage.ToWindow(list->WorldCentre());
        QWheelEvent wheel(at, at, {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(&game.stage, &wheel);
        return;
    }
}

void Player::TapLink(int index) {
    // Counts over all labels, and only links that can be reached use up the index, so 0 is the
    // first reachable link on the screen.
    for (const Label* label : Shown<Label>(game.stage.Canvas()))
        for (const Vec2 place : label->LinkPositions())
            if (game.stage.Pointer().ListenerAt(place) == label && index-- == 0) return TapAt(place);
    throw std::runtime_error("no such link is in reach");
}

// No frame runs between press and release.
void Player::TapAt(Vec2 world) {
    Press(world);
    Release();
}

void Player::Press(Vec2 world) {
    // Kept because Release is given no place of its own and lets go where the pointer was last.
    pointer = world;
    SendMouse(QEvent::MouseButtonPress);
}

void Player::Move(Vec2 world) {
    pointer = world;
    SendMouse(QEvent::MouseMove);
}

void Player::Release() { SendMouse(QEvent::MouseButtonRelease); }

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // At least one step, so even a drag of no length in time arrives at its end before the
    // release.
    const int steps = std::max(1, qRound(seconds / kFixedStep));
    for (int step = 1; step <= steps; ++step) {
        Move(Lerp(from, to, double(step) / steps));
        Wait(kFixedStep);
    }
    Release();
}

void Player::SendMouse(QEvent::Type type) {
    const QPointF at = game.stage.ToWindow(pointer);
    // Qt wants the button that caused the event, which a move does not have, and then the buttons
    // still held, which are none after a release. A move is sent as if the left button were down.
    QMouseEvent event(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(&game.stage, &event);
}

void Player::Type(std::string_view text) {
    // A window that is never shown never has the keyboard, so the keys go to the item that would get them.
    QQuickItem* const field = game.stage.contentItem()->scopedFocusItem();
    // The focus lies on an inner item, whose parent is the text field. A field in a hidden view
    // may keep the focus, so it also has to be active.
    const auto* const holder = field ? qobject_cast<TextField*>(field->parentItem()) : nullptr;
    if (!holder || !holder->IsActiveInHierarchy()) throw std::runtime_error("no field has the focus");
    // The whole text travels in one key press with no particular key, so the field takes it in at
    // once and not letter by letter.
    QKeyEvent keys(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(text));
    QGuiApplication::sendEvent(field, &keys);
}

void Player::Resize(QSize size) {
    // Read before the resize, because the event has to carry the old size too.
    const QSize before = game.stage.size();
    game.stage.resize(size);
    // Told at once, as a shown window would be by the system, whatever the platform makes of a hidden one.
    QResizeEvent resized(size, before);
    QGuiApplication::sendEvent(&game.stage, &resized);
}

void Player::Shot(const std::string& file) {
    // The save reports failure only through its result, which would otherwise go unnoticed.
    if (!game.stage.Screenshot().save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write " + file);
}

}  // namespace lumarix
