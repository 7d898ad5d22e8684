/*
 * Lays the game out in windows of several shapes and measures the drawn nodes in world
 * coordinates. Two kinds of helper serve the tests: the layer functions gather what is drawn on
 * the whole canvas and report large layers that stop too early, while Shown gives the box of a
 * single named item. Window size, start time and record are settled before each launch, so a loop
 * over shapes starts the game anew for every one. Only the resizing test changes the window of a
 * running game.
 */
#include <QSvgRenderer>

#include "engine/Resources.h"
#include "engine/scene/Items.h"
#include "engine/scene/ScrollView.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "journeys/Journey.h"
#include "shell/main/MainView.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using testing::IsEmpty;

// Tolerance in canvas units for edges that should coincide.
constexpr double kSlack = 1;
// About one window pixel in canvas units: a window 432 wide shows 1440 units, which makes 3.33 for
// each pixel.
constexpr double kPixel = 3.4;
constexpr Instant kEaster = sys_days(2027y / 3 / 25) + hours(12);

struct Shape {
    const char* name;
    QSize window;
};

// The phones' shapes at their ends and in between, the canvas's own among them.
constexpr Shape kPhones[] = {{"9:16", {540, 960}}, {"1:2", {480, 960}}, {"9:20", {432, 960}}, {"9:21", {480, 1120}}};

// Shades and graphics count as layers. A Label passes the cast to Graphic too, so text has to be
// ruled out separately.
bool IsLayer(const Node& node) {
    return qobject_cast<const Shade*>(&node) ||
           (qobject_cast<const Graphic*>(&node) && !qobject_cast<const Label*>(&node));
}

void CollectLayers(Node& node, std::vector<Node*>& found) {
    // An inactive, transparent or flattened node ends the walk for everything beneath it, since
    // its children are not drawn either.
    if (!node.IsActive() || node.Alpha() <= 0 || node.Scale().x == 0) return;
    if (IsLayer(node)) found.push_back(&node);
    const size_t beforeChildren = found.size();
    for (Node* child : node.Children()) {
        // A child that hides its siblings drops what the children before it have added, but not
        // the parent, whose entry was made earlier. If the parent is the first entry and two
        // children added one each, the list is cut from three back to one. Children after it are
        // still added.
        if (child->HidesSiblings()) found.resize(beforeChildren);
        CollectLayers(*child, found);
    }
}

std::string Describe(const Node& layer, const WorldBox& box) {
    // Climbs to the ancestor just beneath the root, whose name tells which view the layer belongs
    // to.
    const Node* view = &layer;
    while (view->Parent() && view->Parent()->Parent()) view = view->Parent();
    return fmt::format("{0} {1} {2} from {3},{4} to {5},{6}", view->componentName, layer.metaObject()->className(),
                       layer.objectName().toStdString(), box.left, box.bottom, box.right, box.top);
}

/// A large layer that ends where the middle of the canvas does, the part that every shape shows, was made for the
/// canvas of one shape: where the window goes on beyond that edge, it ends in a seam. Large is a sixth of the middle
/// along the edge, which leaves out a button that happens to stand at the edge on one shape.
std::vector<std::string> LayersShortOfTheWindow(Node& canvas) {
    const WorldBox window = BoxOf(canvas);
    // Both halves are needed. A layer whose left edge is at 0 leaves a seam if the window begins
    // at -90, but is right if the window begins at 0 as well.
    const auto endsShort = [](double edge, double middle, double windowEdge) {
        return std::abs(edge - middle) <= kSlack && std::abs(windowEdge - middle) > kSlack;
    };
    std::vector<Node*> layers;
    CollectLayers(canvas, layers);

    std::vector<std::string> seams;
    for (const Node* layer : layers) {
        const WorldBox box = BoxOf(*layer);
        const bool isTall = box.top - box.bottom >= kCanvasSize.y / 6 - kSlack;
        const bool isWide = box.right - box.left >= kCanvasSize.x / 6 - kSlack;
        // The left and right edges are judged only for a tall layer and the bottom and top only
        // for a wide one, so a low bar across the screen is not reported for its sides.
        if ((isTall && (endsShort(box.left, 0, window.left) || endsShort(box.right, kCanvasSize.x, window.right))) ||
            (isWide && (endsShort(box.bottom, 0, window.bottom) || endsShort(box.top, kCanvasSize.y, window.top))))
            seams.push_back(Describe(*layer, box));
    }
    return seams;
}

class WindowShapes : public Journey {
protected:
    std::vector<std::string> ShortLayers() {
        // Gives views that are still opening two seconds to settle, so that layers are measured at
        // rest.
        player->Wait(2);
        return LayersShortOfTheWindow(player->game.stage.Canvas());
    }

    /// The one item of that name that is drawn now.
    WorldBox Shown(std::string_view name) {
        const std::vector<Node*> found = FindShown(player->game.stage.Canvas(), name);
        // None or several would make the measurement meaningless, so either ends the test with the
        // count and the name.
        if (found.size() != 1) throw std::runtime_error(fmt::format("{0} {1} are shown", found.size(), name));
        return BoxOf(*found.front());
    }
};

TEST_F(WindowShapes, OnEveryPhoneTheCanvasReachesTheWindowAndBeyondThemTheSkyShows) {
    const struct {
        QSize window;
        Vec2 canvas;
    } cases[] = {{{540, 960}, {1620, 2880}},  {{480, 960}, {1440, 2880}}, {{432, 960}, {1440, 3200}},
                 {{480, 1120}, {1440, 3360}}, {{720, 960}, {1620, 2880}}, {{400, 1200}, {1440, 3360}}};
    // In the first four cases the canvas takes the window's shape: 432 by 960 gives 1440 by 3200,
    // both 0.45. The last two lie beyond the phones, and the canvas stops at the nearest phone
    // shape: 720 by 960 gets 1620 by 2880, and 400 by 1200 gets 1440 by 3360.
    for (const auto& [window, canvas] : cases) {
        options.windowSize = window;
        Launch();
        player->Wait(kFixedStep);
        const WorldBox box = BoxOf(player->game.stage.Canvas());
        EXPECT_NEAR(box.right - box.left, canvas.x, kSlack) << window.width() << "x" << window.height();
        EXPECT_NEAR(box.top - box.bottom, canvas.y, kSlack) << window.width() << "x" << window.height();
        // within a pixel, for the window's halves are rounded to whole ones
        EXPECT_NEAR((box.left + box.right) / 2, kCanvasSize.x / 2, kPixel) << "the middle stays where it was";
        EXPECT_NEAR((box.bottom + box.top) / 2, kCanvasSize.y / 2, kPixel) << "the middle stays where it was";
    }
}

TEST_F(WindowShapes, EveryScreenFillsTheWindowOfEveryPhone) {
    for (const auto& [shape, window] : kPhones) {
        SCOPED_TRACE(shape);
        options.windowSize = window;
        StartOnMap(RecordAfter(4));
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "the map";
        player->TapWhenReady("MainView.OnBuyCoinsClicked");
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "the coins screen";
        player->TapWhenReady("ShopView.OnBackButtonClicked");
        player->TapWhenReady("MainView.OnSpinWheelClicked");
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "the wheel";

        Give(RecordAfter(7));
        Start();
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "a level";
        player->TapWhenReady("Type1LevelLogicView.OnSkipButtonPressed");
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "a popup over a level";

        // The start time is an option that counts at launch, so the running game is ended before
        // it changes.
        Quit();
        options.virtualStart = kEaster;
        Give(RecordAfter(45));
        Start();
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "the event's map";
        player->TapWhenReady("CalendarEventMapController.OnPlayButtonClicked");
        WaitFor("GameView");
        EXPECT_THAT(ShortLayers(), IsEmpty()) << "an event level";
        Quit();
        // Put back for the next shape, whose first screens are meant to be seen at the default
        // time and not during the event.
        options.virtualStart = kDefaultStart;
    }
}

TEST_F(WindowShapes, TheAnswerButtonKeepsToTheRowOfTheBottomButtonsAndTheRingsToTheRoomAboveIt) {
    const auto middle = [](const WorldBox& box) { return (box.bottom + box.top) / 2; };
    for (const auto& [shape, window] : kPhones) {
        SCOPED_TRACE(shape);
        options.windowSize = window;
        Give(RecordAfter(7));
        Start();
        ASSERT_TRUE(player->WaitUntil([this] { return player->CanTap("Type1LevelLogicView.OnAnswerButtonClicked"); }));

        const WorldBox answer = Shown("answerButton");
        // Centres are compared and not edges, so buttons of different heights can still share a
        // row.
        for (const char* name : {"skipButton", "hintButtonRect"})
            EXPECT_NEAR(middle(Shown(name)), middle(answer), 5) << name;
        // World y grows upwards, so the checks below give the order from the bottom: the buttons,
        // the rings, the question block.
        const WorldBox rings = Shown("outerCarouselRect");
        EXPECT_GE(Shown("questionBlockRect").bottom, rings.top);
        EXPECT_GE(rings.bottom, std::max({answer.top, Shown("skipButton").top, Shown("hintButtonRect").top}));
        EXPECT_LE(Shown("stickImage").bottom, answer.top) << "the stick reaches the button";
    }
}

TEST_F(WindowShapes, TheFirstTutorialsBubbleCoversTheLivesCounter) {
    for (const auto& [shape, window] : kPhones) {
        SCOPED_TRACE(shape);
        options.windowSize = window;
        PlayerSavesData record = RecordAfter(0);
        // Marks the tutorial as not yet seen, so that its bubble comes up in the first level.
        record.FirstLevelTutorialShown = 0;
        Give(record);
        Start();
        ASSERT_TRUE(player->WaitUntil([this] { return !FindShown(player->game.stage.Canvas(), "bubble").empty(); }));
        // The bubble is found as soon as it is drawn, and this lets it come to rest before it is
        // measured.
        player->Wait(1);
        EXPECT_TRUE(Shown("bubble").Holds(Shown("healthBlockRect")));
    }
}

TEST_F(WindowShapes, AResizedWindowKeepsTheEventMapsCurrentRowInViewAndTheMapFillingIt) {
    constexpr int kChristmas = 2;
    const QSize narrow{432, 960}, wide{540, 960};
    for (const int levelsDone : {0, 12, 49}) {
        // Both directions are tried, since a window that grows and one that shrinks move the map's
        // rows differently.
        for (const auto& [from, to] : {std::pair{narrow, wide}, {wide, narrow}}) {
            SCOPED_TRACE(fmt::format("{0} levels done, {1} to {2} wide", levelsDone, from.width(), to.width()));
            options.windowSize = from;
            PlayerSavesData record = RecordAfter(45);
            record.CalendarEventActiveId = kChristmas;
            record.CalendarEventActiveLocalizationKey = "ChristmasTitle_CalendarEvent";
            record.CalendarEventsCompletedState[kChristmas] = 0;
            // Marks the first entries as done, so the next one is current: with 12 done these are
            // entries 0 to 11.
            std::fill_n(record.CalendarEventLevelIsComplete.begin(), levelsDone, 1);
            Give(record);
            Start();
            // With levels done the start leads into a level, which has to be left before the map
            // can be measured.
            if (levelsDone > 0) player->TapWhenReady("Type3LevelLogicView.OnBackButtonClicked");
            WaitForClosed("GameView");
            player->Wait(1);
            const ScrollView& map = Views().mainView->calendarEventMapController->Find<ScrollView>("scrollRect");
            // Reads the boxes afresh at each call, so the same checks serve before and after the
            // resize.
            const auto expectRowInView = [&] {
                const WorldBox view = BoxOf(map);
                EXPECT_TRUE(view.Holds(Shown("currentLevelImage")));
                const WorldBox content = BoxOf(map.Content());
                // The content must reach both ends of the view, or a strip without map would show
                // above or below it.
                EXPECT_TRUE(content.bottom <= view.bottom + kSlack && content.top >= view.top - kSlack);
            };
            expectRowInView();
            player->Resize(to);
            player->Wait(0.5);
            expectRowInView();
        }
    }
}

/// Where the art's own rectangle lands in the world, for an image that covers its box.
WorldBox CoveredPart(const Image& image, const QRectF& inArt) {
    const WorldBox box = BoxOf(image);
    const Vec2 art = image.GetSprite().Size();
    // The larger ratio makes the art cover the box in both directions, and the rest sticks out.
    // Art of 100 by 200 in a box of 300 by 400 has the ratios 3 and 2, so it is drawn at 300 by
    // 600; with a vertical align of 0.5 it starts 100 above the box.
    const double scale = std::max((box.right - box.left) / art.x, (box.top - box.bottom) / art.y);
    const QPointF align = image.property("align").toPointF();
    const double left = box.left + (box.right - box.left - art.x * scale) * align.x();
    const double top = box.top - (box.top - box.bottom - art.y * scale) * align.y();
    // The art's y runs downwards and the world's upwards, so the rectangle's bottom is taken from
    // the top edge to give the lower side.
    return {left + inArt.left() * scale, top - inArt.bottom() * scale, left + inArt.right() * scale,
            top - inArt.top() * scale};
}

TEST_F(WindowShapes, AnEventLevelsSceneryStandsClearOfItsButtons) {
    for (const auto& [shape, window] : kPhones) {
        SCOPED_TRACE(shape);
        options.windowSize = window;
        options.virtualStart = kEaster;
        Give(RecordAfter(45));
        Start();
        player->TapWhenReady("CalendarEventMapController.OnPlayButtonClicked");
        WaitFor("GameView");
        player->Wait(2);

        Node& canvas = player->game.stage.Canvas();
        const std::vector<Node*> backgrounds = FindShown(canvas, "background");
        // More than one background may be drawn at once; the event's own is known by the folder in
        // its sprite's name.
        const auto event = std::ranges::find_if(backgrounds, [](const Node* each) {
            return qobject_cast<const Image*>(each)->GetSprite().Name().find("events/") != std::string::npos;
        });
        ASSERT_NE(event, backgrounds.end()) << "the event's own background";
        const Image& background = *qobject_cast<const Image*>(*event);
        QSvgRenderer art(QString::fromStdString(Resources::Find(background.GetSprite().Name(), {".svg"})->string()));
        // The scenery is the element with the id "standing", and its bounds come in the art's own
        // units. They are empty if the drawing has no such element, and an empty box would prove
        // nothing, hence the assertion.
        const QRectF standing = art.boundsOnElement("standing");
        ASSERT_FALSE(standing.isEmpty());
        const WorldBox scenery = CoveredPart(background, standing);

        int buttons = 0;
        for (const char* name : {"issueButton", "skipButton", "hintButtonRect"})
            for (const Node* button : FindShown(canvas, name)) {
                ++buttons;
                EXPECT_FALSE(BoxOf(*button).Overlaps(scenery)) << name;
            }
        // A button that is not drawn gives the loop nothing to compare, so the count keeps the
        // test from passing on an empty screen.
        EXPECT_GE(buttons, 2) << "the report and hint buttons at least";
        Quit();
    }
}

}  // namespace
}  // namespace lumarix
