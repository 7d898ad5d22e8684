/*
 * Turns one line of text into a call on the player and the outcome into one line of JSON. The
 * first word picks an entry from one of two tables: queries return a value, orders act on the
 * player and receive the rest of the line as their argument. The parsing helpers throw on bad
 * input, as do player methods that cannot do what is asked. Execute turns such exceptions into an
 * answer with an error, so a bad line does not end the session.
 */
#include "driver/Commands.h"

#include <map>

#include "app/Adapters.h"
#include "core/flow/SavesController.h"
#include "driver/Monkey.h"
#include "driver/Player.h"
#include "engine/Json.h"
#include "engine/Strings.h"

namespace lumarix {
namespace {

using Rest = const std::string&;
using Query = Json (*)(Player&);
using Order = void (*)(Player&, Rest);

/// The first word, and the rest of the line.
std::pair<std::string, std::string> SplitOffWord(const std::string& line) {
    // Without a blank, find gives npos, and substr then takes the whole line as the word. Only the
    // first blank splits, so "type a b" leaves "a b" whole.
    const size_t blank = line.find(' ');
    return {line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1)};
}

double ToNumber(const std::string& text) {
    constexpr double kLargest = 1e10;
    const auto number = ParseNumber<double>(Trim(text));
    // The comparison is negated so that NaN fails as well, since it compares false with
    // everything. The limit itself is refused too.
    if (!number || !(std::abs(*number) < kLargest)) throw std::runtime_error(fmt::format("'{0}' is no number", text));
    return *number;
}

/// From canvas units counted from the top left.
Vec2 ToWorld(const std::string& text) {
    // The world counts y from the bottom, so "10 20" becomes x 10 and a y of 20 below the top edge
    // of the canvas.
    const auto [x, y] = SplitOffWord(text);
    return {ToNumber(x), kCanvasSize.y - ToNumber(y)};
}

/// From pixels, as WxH.
QSize ToSize(const std::string& text) {
    const size_t cross = text.find('x');
    // Without an x the height becomes 0, which makes the size empty and is refused below, like a
    // zero or negative side. Fractions are cut off.
    const QSize size(static_cast<int>(ToNumber(text.substr(0, cross))),
                     cross == text.npos ? 0 : static_cast<int>(ToNumber(text.substr(cross + 1))));
    if (size.isEmpty()) throw std::runtime_error(fmt::format("'{0}' is no size", text));
    return size;
}

// Anything but the two words throws, so a typing error cannot pass for the second choice.
bool Choose(const std::string& word, std::string_view yes, std::string_view no) {
    if (word != yes && word != no) throw std::runtime_error(fmt::format("expected {0} or {1}", yes, no));
    return word == yes;
}

Json ListTexts(Player& player) {
    Json list = Json::array();
    for (const VisibleText& each : player.Texts())
        list.push_back({{"view", each.view}, {"text", each.text}, {"fits", each.fits}, {"size", each.size}});
    return list;
}

Json ListOutbox(Player& player) {
    Json list = Json::array();
    for (const OutboxEntry& entry : player.TakeOutbox()) {
        Json params = Json::object();
        // The visit hands over each value in its own type, so numbers stay numbers in the JSON and
        // do not become text.
        for (const auto& param : entry.params)
            std::visit([&](const auto& value) { params[param.first] = value; }, param.second);
        list.push_back({{"kind", entry.kind}, {"name", entry.name}, {"params", params}});
    }
    return list;
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// table. A query gets only the player, so words after its name are ignored.
const std::map<std::string, Query> kQueries{
    {"views", [](Player& player) { return Json(player.OpenViews()); }},
    {"controls", [](Player& player) { return Json(player.Controls()); }},
    {"texts", ListTexts},
    {"record", [](Player&) { return Json::parse(SavesController::playerSavesData.ToJson()); }},
    {"outbox", ListOutbox},
    {"errors", [](Player& player) { return Json(player.Errors()); }},
};

// Orders give no value back. One that fails has to throw, or the answer will say ok. A word that
// is also in the table of queries would never get here, because Answer looks there first.
const std::map<std::string, Order> kOrders{
    {"wait", [](Player& player, Rest seconds) { player.Wait(ToNumber(seconds)); }},
    {"jump", [](Player& player, Rest seconds) { player.Jump(FromSeconds(ToNumber(seconds))); }},
    {"tap", [](Player& player, Rest name) { player.Tap(name); }},
    {"reach", [](Player& player, Rest name) { player.TapWhenReady(name); }},
    {"press", [](Player& player, Rest point) { player.Press(ToWorld(point)); }},
    {"move", [](Player& player, Rest point) { player.Move(ToWorld(point)); }},
    {"release", [](Player& player, Rest) { player.Release(); }},
    {"type", [](Player& player, Rest text) { player.Type(text); }},
    {"pair", [](Player& player, Rest kind) { player.Pair(Choose(kind, "right", "wrong")); }},
    {"shot", [](Player& player, Rest file) { player.Shot(file); }},
    {"net", [](Player& player, Rest state) { player.SetNetwork(Choose(state, "on", "off")); }},
    {"remote",
     [](Player& player, Rest entry) { player.SetRemote(SplitOffWord(entry).first, SplitOffWord(entry).second); }},
    {"link", [](Player& player, Rest url) { player.game.OpenLink(url); }},
    {"monkey", [](Player& player, Rest steps) { Monkey(player).Play(static_cast<int>(ToNumber(steps))); }},
    {"relaunch", [](Player& player, Rest) { player.Relaunch(); }},
    {"resize", [](Player& player, Rest size) { player.Resize(ToSize(size)); }},
    {"pause", [](Player& player, Rest) { player.game.SetPaused(true); }},
    {"resume", [](Player& player, Rest) { player.game.SetPaused(false); }},
    {"notifications",
     [](Player& player, Rest answer) {
         player.game.adapters->notifications.permission =
             Choose(answer, "allowed", "denied") ? PermissionStatus::Allowed : PermissionStatus::Denied;
     }},
};

Json Answer(Player& player, const std::string& line) {
    const auto [word, rest] = SplitOffWord(line);
    if (kQueries.contains(word)) return kQueries.at(word)(player);
    if (!kOrders.contains(word)) throw std::runtime_error(fmt::format("unknown command '{0}'", word));
    kOrders.at(word)(player, rest);
    // Becomes a JSON null, so the answer to an order has a value field just as that to a query.
    return nullptr;
}

}  // namespace

std::string Execute(Player& player, const std::string& line) {
    Json answer;
    try {
        const Json value = Answer(player, line);
        // Both answers are lists of pairs that start with a string, which the JSON library turns
        // into an object.
        answer = {{"ok", true}, {"value", value}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced,
    // because the default would throw here, outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumarix
