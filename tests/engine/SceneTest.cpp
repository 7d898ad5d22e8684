#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <numeric>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Worker.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/RasterCache.h"
#include "engine/scene/Rig.h"
#include "engine/scene/RigData.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TextBlock.h"

// Counts the heap blocks that the whole test program asks for, so that a test can see a frame that asks for some.
namespace {
std::atomic<long> heapBlocks = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++heapBlocks;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace lumarix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Scene : testing::Test {
    Scene() {
        canvas.setProperty("anchor", Node::BottomLeft);
        canvas.SetSize(kCanvasSize);
    }

    static void Put(Node& node, Node& parent, Vec2 size, Node::Anchor anchor = Node::Centre) {
        node.setProperty("anchor", anchor);
        node.SetParent(parent);
        node.SetSize(size);
    }

    void Swipe(Vec2 from, Vec2 to) {
        pointer.Press({from, from});
        for (const double t : {0.25, 0.5, 0.75, 1.0}) {
            pointer.Move({Lerp(from, to, t), Lerp(from, to, t)});
            engine.Step();
        }
        pointer.Release({to, to});
    }

    static constexpr Vec2 kMiddle{720, 1440};
    Engine engine{Instant{}, 1};
    Node canvas;
    PointerRouter pointer{canvas};
};

TEST_F(Scene, ItemsArePlacedByAnchorWithYUpwardsAndAnglesCounterClockwise) {
    Node corner, dot;
    Put(corner, canvas, {200, 100}, Node::TopRight);
    corner.SetPosition({-80, -105});
    EXPECT_EQ(corner.WorldCentre(), (Vec2{1260, 2725}));

    Put(dot, corner, {10, 10}, Node::TopRight);
    dot.SetPosition({100, 0});
    corner.SetAngle(90);
    EXPECT_EQ(dot.WorldPosition(), (Vec2{1360, 2875}));
}

TEST_F(Scene, AGroupSwallowsOrPassesTapsAndADragScrollsInsteadOfTapping) {
    ScrollView list;
    Node content;
    Button button;
    CanvasGroup cover;
    Put(list, canvas, {1000, 1000});
    Put(content, list, {1000, 3000});
    Put(button, content, {40, 40});
    Put(cover, canvas, kCanvasSize);
    cover.setProperty("blocks", true);
    int taps = 0;
    button.Bind("List", [&](int) { ++taps; });

    Swipe(kMiddle, kMiddle);
    EXPECT_EQ(taps, 0);
    cover.blocksRaycasts = false;
    Swipe(kMiddle + Vec2{65, 0}, kMiddle + Vec2{65, 0});
    EXPECT_EQ(taps, 1) << "a small button catches fingers around it";

    Swipe(kMiddle, kMiddle + Vec2{0, 600});
    engine.Wait(3);
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(list.Offset(), list.MaxOffset(), 1e-6) << "a flick coasts to the end and rests there";
}

TEST_F(Scene, PathsAndShakesEndExactlyInPlace) {
    Node rocket;
    Put(rocket, canvas, {10, 10});
    rocket.TweenPath({{900, 1800}, {400, 2000}, {400, 2200}}, 1, 0.2);
    engine.Wait(1);
    EXPECT_NEAR((rocket.WorldPosition() - Vec2{400, 2200}).Length(), 0, 1e-6);

    rocket.Shake(0.5, 50, 10, 20);
    engine.Wait(0.1);
    EXPECT_GT((rocket.WorldPosition() - Vec2{400, 2200}).Length(), 10);
    rocket.StopTweens();
    EXPECT_NEAR((rocket.WorldPosition() - Vec2{400, 2200}).Length(), 0, 1e-6);
}

TEST_F(Scene, WhatALayoutLacksFailsByName) {
    Component button("TextButton", canvas);
    const auto failsNaming = [](const char* name) { return ThrowsMessage<std::runtime_error>(HasSubstr(name)); };
    EXPECT_THAT([&] { button.Find("noSuchItem"); }, failsNaming("noSuchItem"));
    EXPECT_THAT([&] { button.Handle("OnNothing", [] {}); }, failsNaming("OnNothing"));
    button.Root().setProperty("handler", "OnForgotten");
    EXPECT_THAT([&] { button.CheckHandlers(); }, failsNaming("OnForgotten"));
}

TEST_F(Scene, ARigPlaysItsQueueAndReportsEachEnd) {
    const Component mascot("Mascot", canvas);
    Rig& rig = Component::Found{mascot.Root()};
    std::vector<std::string> ended;
    rig.Completed.Subscribe(rig, [&](const std::string& clip) { ended.push_back(clip); });
    rig.Play("wave");
    rig.QueueLoop("idle");
    engine.Wait(rig.LengthOf("wave") + 2 * rig.LengthOf("idle") + 0.1);
    EXPECT_THAT(ended, testing::ElementsAre("wave", "idle", "idle"));
    EXPECT_THROW(rig.Play("moonwalk"), std::runtime_error);
}

// The answer is kept between changes, so every kind of change must reach it.
TEST_F(Scene, BeingActiveInTheHierarchyFollowsEveryChangeAboveTheNode) {
    Node outer, inner, elsewhere, leaf;
    Put(outer, canvas, {100, 100});
    Put(inner, outer, {100, 100});
    Put(elsewhere, canvas, {100, 100});
    Put(leaf, inner, {10, 10});
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"an ancestor turned off", [&] { outer.SetActive(false); }},
        {"the ancestor on again", [&] { outer.SetActive(true); }},
        {"a parent turned off by its layout's property", [&] { inner.setProperty("active", false); }},
        {"moved under an active node", [&] { leaf.SetParent(elsewhere); }},
        {"that node turned off", [&] { elsewhere.SetActive(false); }},
        {"moved back under the parent turned on", [&] { inner.SetActive(true), leaf.SetParent(inner); }},
    };
    const std::vector expected{false, true, false, true, false, true};
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    for (size_t step = 0; step < changes.size(); ++step) {
        changes[step].second();
        EXPECT_EQ(leaf.IsActiveInHierarchy(), expected[step]) << changes[step].first;
    }
}

// At a third of a pixel to the unit, as in a window 480 pixels wide.
struct Frames : Scene {
    static constexpr double kPixelsPerUnit = 1.0 / 3;

    void Present(bool isExact = false, bool takesSlowSteps = true) {
        canvas.Present(
            {QTransform::fromScale(kPixelsPerUnit, kPixelsPerUnit), kPixelsPerUnit, 1, isExact, takesSlowSteps});
    }

    /// The corners of every part, in pixels.
    static std::vector<Vec2> Corners(const Node& rig) {
        std::vector<Vec2> corners;
        for (const Node* part : rig.Children())
            for (const Vec2 corner : {part->LowerLeft(), part->UpperRight()})
                corners.push_back(part->ToWorld(corner) * kPixelsPerUnit);
        return corners;
    }

    static double Farthest(const std::vector<Vec2>& some, const std::vector<Vec2>& others) {
        double farthest = 0;
        for (size_t index = 0; index < some.size(); ++index)
            farthest = std::max(farthest, (some[index] - others.at(index)).Length());
        return farthest;
    }
};

TEST_F(Frames, WhatIsHiddenOrCoveredLeavesQtsSceneAndComesBackWhenShown) {
    Node view;
    Node inner;
    Node leaf;
    CanvasGroup cover;
    Put(view, canvas, {100, 100});
    Put(inner, view, {50, 50});
    Put(leaf, inner, {10, 10});
    Put(cover, canvas, {}, Node::Fill);
    cover.setProperty("opaque", true);
    const auto shownToQt = [&] { return std::vector{view.isVisible(), inner.isVisible(), leaf.isVisible()}; };
    const std::vector<bool> all{true, true, true};
    const std::vector<bool> none{false, false, false};

    // Each step changes the scene, and the next frame must show it.
    const std::vector<std::pair<std::function<void()>, std::vector<bool>>> steps{
        {[&] {}, none},                          // under the cover
        {[&] { cover.SetActive(false); }, all},  // uncovered
        {[&] { inner.SetActive(false); }, {true, false, false}},
        {[&] { view.SetAlpha(0); }, none},
        {[&] { inner.SetActive(true); }, none},  // still inside a transparent view
        {[&] { view.SetAlpha(1); }, all},        // shown again, all at once
        {[&] { leaf.SetParent(view); }, all},    // moved, and still shown
    };
    for (size_t step = 0; step < steps.size(); ++step) {
        steps[step].first();
        Present();
        EXPECT_EQ(shownToQt(), steps[step].second) << "step " << step;
    }
}

TEST_F(Frames, AFadeTooSlowToSeeWaitsAndOneAtRestOrInAPictureIsExact) {
    Node node;
    Put(node, canvas, {100, 100});
    Present();
    // Each case: the alpha asked for, and the opacity that Qt then has.
    for (const auto& [alpha, shown] :
         {std::pair{0.99, 1.0}, {0.98, 0.98}, {0.975, 0.98}, {0.975, 0.975}, {0.5, 0.5}, {0.495, 0.5}}) {
        node.SetAlpha(alpha);
        Present();
        EXPECT_DOUBLE_EQ(node.opacity(), shown) << "asked for " << alpha;
    }
    Present(true);
    EXPECT_DOUBLE_EQ(node.opacity(), 0.495) << "in a picture";
}

TEST_F(Frames, SlowFadesShareEveryOtherFrameAndAFastOneTakesEach) {
    Node slow;
    Node slower;
    Node fast;
    for (Node* node : {&slow, &slower, &fast}) Put(*node, canvas, {100, 100});
    // Each fades by this much a frame; a sixty-fourth is the least step shown.
    const std::vector<std::pair<Node*, double>> fades{{&slow, 1.0 / 100}, {&slower, 1.0 / 150}, {&fast, 1.0 / 28}};
    std::map<Node*, int> changes;
    for (int frame = 1; frame <= 24; ++frame) {
        const bool takesSlowSteps = frame % 2 == 0;
        for (const auto& [node, step] : fades) node->SetAlpha(1 - step * frame);
        std::map<Node*, double> before;
        for (const auto& [node, step] : fades) before[node] = node->opacity();
        Present(false, takesSlowSteps);
        for (const auto& [node, step] : fades) {
            const bool changed = node->opacity() != before[node];
            changes[node] += changed;
            EXPECT_TRUE(node == &fast || takesSlowSteps || !changed) << "frame " << frame;
            EXPECT_LT(std::abs(node->opacity() - node->Alpha()), 2.0 / 64) << "frame " << frame;
        }
    }
    EXPECT_EQ(changes[&fast], 24);
    EXPECT_EQ(changes[&slow], 12);
    EXPECT_GT(changes[&slower], 3);
}

TEST_F(Frames, ASlowClipMovesItsPartsTogetherByHalfPixelsAndComesToRestExactly) {
    const Component mascot("Mascot", canvas);
    Rig& rig = Component::Found{mascot.Root()};
    rig.Loop("idle");
    Present();
    int waited = 0;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step();
        Present();
        const std::vector<Vec2> shown = Corners(rig);
        Present(true);
        const double behind = Farthest(shown, Corners(rig));
        EXPECT_LT(behind, 0.5) << "frame " << frame;
        waited += behind > 0;
    }
    EXPECT_GT(waited, 0) << "every small step was drawn";

    // Stopped wherever it is, it is drawn exactly there at the next frame.
    for (int frame = 0; frame < 30; ++frame) {
        rig.Current()->timeScale = 1;
        engine.Step();
        Present();
        rig.Current()->timeScale = 0;
        engine.Step();
        Present();
        const std::vector<Vec2> stopped = Corners(rig);
        Present(true);
        EXPECT_EQ(Farthest(stopped, Corners(rig)), 0) << "frame " << frame;
    }
}

// A flapping wing goes on alone while the slow body waits for its half pixel, so most frames repaint the wing's box
// and not the whole bird; and still no part is ever half a pixel from where the clip puts it.
TEST_F(Frames, AQuickPartGoesOnAloneWhileTheSlowOnesWaitForTheirHalfPixel) {
    const Component mascot("Mascot", canvas);
    Rig& rig = Component::Found{mascot.Root()};
    rig.Loop("wave");
    Present();
    constexpr int kFrames = 60;
    std::vector<Vec2> before = Corners(rig);
    std::vector<int> moves(before.size() / 2);
    for (int frame = 0; frame < kFrames; ++frame) {
        engine.Step();
        Present();
        const std::vector<Vec2> shown = Corners(rig);
        for (size_t part = 0; part < moves.size(); ++part)
            moves[part] += shown[2 * part] != before[2 * part] || shown[2 * part + 1] != before[2 * part + 1];
        before = shown;
    }
    const auto area = [&](size_t part) {
        const Vec2 span = before[2 * part + 1] - before[2 * part];
        return std::abs(span.x * span.y);
    };
    std::vector<size_t> bySize(moves.size());
    std::iota(bySize.begin(), bySize.end(), 0);
    std::ranges::sort(bySize, std::greater{}, area);
    EXPECT_GE(std::ranges::max(moves), kFrames * 8 / 10) << "the wing";
    EXPECT_LE(moves[bySize[0]], kFrames * 6 / 10) << "the largest part";
    EXPECT_LE(moves[bySize[1]], kFrames * 6 / 10) << "the next largest";

    for (int frame = 0; frame < kFrames; ++frame) {
        engine.Step();
        Present();
        const std::vector<Vec2> shown = Corners(rig);
        Present(true);
        EXPECT_LT(Farthest(shown, Corners(rig)), 0.5) << "frame " << frame;
    }
}

// At rest, the idle motions only move what is there: a frame that adds nothing takes nothing from the heap.
TEST_F(Frames, AFrameThatAddsNothingAsksTheHeapForNothing) {
    const Component mascot("Mascot", canvas);
    Rig& rig = Component::Found{mascot.Root()};
    rig.Loop("idle");
    Node halo;
    Put(halo, canvas, {400, 400});
    halo.TweenAlpha(0.4, 1.2).Yoyo();
    halo.TweenPosition({0, 30}, 0.9).Yoyo();
    const auto frame = [&](int index) {
        engine.Step();
        Present(false, index % 2 == 0);
    };
    for (int index = 0; index < 240; ++index) frame(index);  // every picture drawn, every buffer grown

    const long before = heapBlocks;
    for (int index = 0; index < 120; ++index) frame(index);
    EXPECT_EQ(heapBlocks - before, 0);
}

// While only slow clips move, the frames between theirs would show nothing and are left out; a change in one of them
// shows in the next, and one that a finger sets going at once. Such small changes are painted by one thread.
TEST(Stages, WhileOnlySlowClipsMoveTheFramesBetweenThemAreLeftOutAndPaintedAlone) {
    Stage stage({480, 960}, {});
    Node slow;
    Node quick;
    Shade screen;
    for (Node* node : {&slow, &quick}) {
        node->SetParent(stage.Canvas());
        node->SetSize({100, 100});
    }
    screen.setProperty("anchor", Node::Fill);
    screen.SetParent(stage.Canvas());
    screen.SetAlpha(0);
    const auto pool = [] { return QThreadPool::globalInstance()->maxThreadCount(); };
    for (int frame = 1; frame <= 8; ++frame) {
        slow.SetAlpha(1 - frame / 100.0);
        stage.Present();
    }
    EXPECT_EQ(pool(), 1);

    // The frame after a slow one is left out, and the change waits for the next.
    stage.Present();
    quick.SetAlpha(0.5);
    stage.Present();
    EXPECT_EQ(quick.opacity(), 1);
    stage.Present();
    EXPECT_EQ(quick.opacity(), 0.5);
    stage.Present();

    // The frame loop may sleep through a frame that would be left out, and hand it over with the next.
    stage.Present();
    ASSERT_TRUE(stage.WouldLeaveOutNextFrame());
    quick.SetAlpha(0.75);
    stage.Present(2);
    EXPECT_EQ(quick.opacity(), 0.75);
    stage.Present(2);
    ASSERT_TRUE(stage.WouldLeaveOutNextFrame());

    // A finger wakes the loop, and its change is shown at once.
    int wakes = 0;
    const Owner owner;
    stage.Woken.Subscribe(owner, [&] { ++wakes; });
    QMouseEvent press(QEvent::MouseButtonPress, {10, 10}, {10, 10}, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&stage, &press);
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(stage.WouldLeaveOutNextFrame());
    quick.SetAlpha(0.25);
    stage.Present();
    EXPECT_EQ(quick.opacity(), 0.25);

    // What changes the whole window is painted by all the pool's threads.
    screen.SetAlpha(0.5);
    stage.Present();
    EXPECT_EQ(pool(), QThread::idealThreadCount());
}

// A slow fade beneath a popup's dimming, whole or in two halves, waits for as much of it as gets through; beneath a
// dimming that leaves part of the canvas bare it shows as often as in the open. It comes to rest exactly.
TEST(Stages, AFadeBeneathADimmingWaitsForAsMuchOfItAsGetsThrough) {
    using Anchors = std::vector<Node::Anchor>;
    const std::vector<std::pair<Anchors, bool>> cases = {
        {{}, false}, {{Node::Fill}, true}, {{Node::LeftHalf, Node::RightHalf}, true}, {{Node::LeftHalf}, false}};
    for (const auto& [anchors, isDimmed] : cases) {
        Stage stage({480, 960}, {});
        Node fading;
        fading.SetParent(stage.Canvas());
        fading.SetSize({100, 100});
        std::vector<std::unique_ptr<Shade>> dimming;
        for (const Node::Anchor anchor : anchors) {
            Shade& shade = *dimming.emplace_back(std::make_unique<Shade>());
            shade.setProperty("anchor", anchor);
            shade.setProperty("color", QColor("#DB0E0B33"));
            shade.SetParent(stage.Canvas());
        }
        int shown = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            const double before = fading.opacity();
            fading.SetAlpha(1 - frame / 200.0);
            stage.Present();
            shown += fading.opacity() != before;
        }
        EXPECT_EQ(isDimmed, shown <= 4) << anchors.size() << " shades, fade shown " << shown << " times";
        for (int frame = 0; frame < 8; ++frame) stage.Present();
        EXPECT_DOUBLE_EQ(fading.opacity(), 0.7);
    }
}

// A node that is turned off takes its children out of Qt's scene, which walks all it holds in every frame; they keep
// it as their parent, and come back in their order, with whatever was added meanwhile after them.
TEST(Stages, WhatIsTurnedOffLeavesQtsSceneAndComesBackInItsOrder) {
    Stage stage({480, 960}, {});
    Node view;
    view.SetParent(stage.Canvas());
    Node first;
    Node second;
    auto gone = std::make_unique<Node>();
    Node third;
    for (Node* child : {&first, &second, gone.get(), &third}) child->SetParent(view);
    auto box = std::make_unique<Node>();
    Node inside;
    box->SetParent(stage.Canvas());
    inside.SetParent(*box);
    stage.Present();
    ASSERT_EQ(first.window(), &stage);

    view.SetActive(false);
    box->SetActive(false);
    stage.Present();
    EXPECT_EQ(first.window(), nullptr);
    EXPECT_TRUE(view.childItems().empty());
    EXPECT_EQ(first.Parent(), &view);
    EXPECT_FALSE(first.IsActiveInHierarchy());
    EXPECT_EQ(view.Children(), (std::vector<Node*>{&first, &second, gone.get(), &third}));

    Node added;
    added.SetParent(view);
    gone.reset();
    second.SetParent(stage.Canvas());
    EXPECT_EQ(second.window(), &stage);
    EXPECT_EQ(view.Children(), (std::vector<Node*>{&first, &third, &added}));
    box.reset();
    EXPECT_EQ(inside.Parent(), nullptr);

    view.SetActive(true);
    stage.Present();
    EXPECT_EQ(view.childItems(), (QList<QQuickItem*>{&first, &third, &added}));
    EXPECT_EQ(view.Children(), (std::vector<Node*>{&first, &third, &added}));
    EXPECT_EQ(third.window(), &stage);
    EXPECT_TRUE(third.isVisible());
}

// Deep beneath a popup's dimming, whatever changes is shown ten times a second, in frames that take the slow steps;
// beneath a lighter one, or beside it, in every frame. A still picture shows it as it stands.
TEST(Stages, WhatLiesBeneathADimmingIsShownTenTimesASecond) {
    const std::vector<std::pair<const char*, bool>> cases = {{"#DB0E0B33", true}, {"#400E0B33", false}, {"", false}};
    for (const auto& [colour, isDeep] : cases) {
        Stage stage({480, 960}, {});
        Node blinking;
        blinking.SetParent(stage.Canvas());
        blinking.SetSize({100, 100});
        Shade shade;
        shade.setProperty("anchor", Node::Fill);
        shade.setProperty("color", QColor(colour));
        shade.SetActive(*colour != 0);
        shade.SetParent(stage.Canvas());
        std::vector<int> frames;
        for (int frame = 1; frame <= 60; ++frame) {
            blinking.SetAlpha(0.1 + 0.15 * (frame % 7));
            stage.Present();
            if (blinking.opacity() == blinking.Alpha()) frames.push_back(frame);
        }
        std::vector<int> gaps;
        std::adjacent_difference(frames.begin(), frames.end(), std::back_inserter(gaps));
        gaps.erase(gaps.begin());
        EXPECT_EQ(gaps, std::vector<int>(frames.size() - 1, isDeep ? 6 : 1)) << colour;
        EXPECT_GE(std::ssize(frames), isDeep ? 9 : 60) << colour;
        blinking.SetAlpha(0.5);
        stage.Screenshot();
        EXPECT_EQ(blinking.opacity(), 0.5) << colour;
    }
}

// A drawing's size is read from its first element alone: for every drawing that ships, it is the size that Qt's
// renderer reads from the whole file.
TEST(Pictures, EveryShippedDrawingIsAsLargeAsQtsRendererReadsIt) {
    int drawings = 0;
    for (const char* root : {"assets", "generated"}) {
        const std::filesystem::path folder = Resources::Folder() / root;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".svg") continue;
            std::filesystem::path name = entry.path().lexically_relative(folder);
            const Vec2 size = Sprite::Load(name.replace_extension().string()).Size();
            const QSizeF read = QSvgRenderer(QString::fromStdString(entry.path().string())).viewBoxF().size();
            EXPECT_EQ(QSizeF(size.x, size.y), read) << name;
            ++drawings;
        }
    }
    EXPECT_GT(drawings, 300);
}

// The loading screen's slow art is kept on disk: the next start reads it instead of drawing it, a damaged file is drawn
// anew, and only the newest few stay.
TEST(Pictures, AKeptPictureIsReadByTheNextStartInsteadOfBeingDrawn) {
    const QTemporaryDir folder;
    const std::filesystem::path kept = folder.path().toStdString();
    Worker worker(false);
    RasterCache::KeepOnDiskIn(kept);
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(10, 200, 30, 128));
    int draws = 0;
    const auto draw = [&] {
        ++draws;
        return picture;
    };
    const auto files = [&] { return std::distance(std::filesystem::directory_iterator(kept), {}); };

    RasterCache::Get("kept", draw, RasterCache::Keep::OnDisk);
    RasterCache::Get("in memory", draw);
    worker.WaitUntilIdle();
    EXPECT_EQ(files(), 1);
    RasterCache::Clear();  // as a new start finds it
    EXPECT_EQ(RasterCache::Get("kept", draw, RasterCache::Keep::OnDisk), picture);
    EXPECT_EQ(draws, 2);

    for (const auto& file : std::filesystem::directory_iterator(kept)) std::filesystem::resize_file(file, 100);
    RasterCache::Clear();
    EXPECT_EQ(RasterCache::Get("kept", draw, RasterCache::Keep::OnDisk), picture);
    EXPECT_EQ(draws, 3);

    for (int other = 0; other < 80; ++other) RasterCache::Get(QString::number(other), draw, RasterCache::Keep::OnDisk);
    worker.WaitUntilIdle();
    EXPECT_EQ(files(), 64);
    RasterCache::KeepOnDiskIn({});
    RasterCache::Clear();
}

// A level's pictures come as file bytes, and are kept in whatever form costs least until they are drawn.
TEST(Pictures, ADecodedPictureDrawsInItsOwnColoursWithItsTransparency) {
    for (const char* format : {"JPG", "PNG"}) {
        QImage source(64, 32, QImage::Format_ARGB32);
        source.fill(QColor(200, 40, 90));
        if (std::string_view(format) == "PNG") source.fill(QColor(20, 180, 60, 0));
        QByteArray bytes;
        QBuffer file(&bytes);
        ASSERT_TRUE(source.save(&file, format, 95));
        const Sprite picture = Sprite::Decode(std::string_view(bytes.constData(), size_t(bytes.size())));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture.Size(), (Vec2{64, 32}));

        // Drawn small for a cell and then larger, as a picture seen up close, it is read again from its file.
        for (const QSize size : {QSize(32, 16), QSize(96, 48)}) {
            QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(QColor(0, 0, 255));
            QPainter painter(&drawn);
            picture.Draw(painter, QRectF(QPointF(), size));
            painter.end();
            const QColor middle = drawn.pixelColor(size.width() / 2, size.height() / 2);
            const QColor expected = std::string_view(format) == "PNG" ? QColor(0, 0, 255) : QColor(200, 40, 90);
            EXPECT_NEAR(middle.red(), expected.red(), 4) << format << " at " << size.width();
            EXPECT_NEAR(middle.green(), expected.green(), 4) << format << " at " << size.width();
            EXPECT_NEAR(middle.blue(), expected.blue(), 4) << format << " at " << size.width();
        }
    }
}

TEST(Rigs, EveryShippedRigLoads) {
    for (const auto& folder : std::filesystem::directory_iterator(Resources::Folder() / "assets/Rigs"))
        EXPECT_FALSE(RigData::Load(folder.path().filename()).clips.empty()) << folder;
}

TEST(Text, WrapsAndShrinksButNeverBelowTheSmallestFont) {
    const TextStyle style{{"Open Sans"}, QFont::Bold, 60};
    const auto block = [&](const char* text) { return TextBlock(Markup::Plain(text), style, {220, 160}); };
    EXPECT_EQ(block("Peru").FontSize(), 60);
    EXPECT_LT(block("New Zealand").FontSize(), 60);
    EXPECT_TRUE(block("Antananarivo").Fits());
    EXPECT_FALSE(block("Donaudampfschifffahrtsgesellschaft").Fits());
    EXPECT_EQ(block("Donaudampfschifffahrtsgesellschaft").FontSize(), TextBlock::kSmallestFont);
}

// Lines end only where a word or a Japanese phrase ends, whatever the width; what cannot fit is reported, never split.
TEST(Text, BreaksOnlyBetweenWordsAndPhrases) {
    const TextStyle style{{"Open Sans", "M PLUS 1"}, QFont::Bold, 60};
    struct Case {
        const char16_t* text;
        Vec2 box;
        QStringList lines;
    };
    const Case cases[] = {
        {u"Brandenburg Gate", {230, 184}, {"Brandenburg", "Gate"}},
        {u"Baden-Württemberg", {210, 184}, {"Baden-", "Württemberg"}},
        {u"-273 °C", {320, 184}, {"-273 °C"}},
        {u"Bien joué !", {200, 184}, {"Bien", "joué !"}},
        {u"« Très bien »", {200, 184}, {"« Très", "bien »"}},
        {u"自由の\u200B女神", {130, 184}, {"自由の", "女神"}},
        {u"それぞれの\u200B国と\u200Bその\u200B首都を\u200B結びつけよう",
         {500, 270},
         {"それぞれの国と", "その首都を", "結びつけよう"}},
        {u"オーストラリア", {216, 132}, {"オーストラリア"}},
        {u"One\ntwo", {800, 400}, {"One", "two"}},
    };
    for (const Case& each : cases) {
        const TextBlock block(Markup::Plain(QString::fromUtf16(each.text)), style, each.box);
        EXPECT_EQ(block.Lines().join(u'|').toStdString(), each.lines.join(u'|').toStdString());
        EXPECT_TRUE(block.Fits()) << QString::fromUtf16(each.text).toStdString();
        EXPECT_GE(block.FontSize(), TextBlock::kSmallestFont);
    }
    const QString phrase = QString::fromUtf16(u"ワシントン・コロンビア特別区");
    const TextBlock unbroken(Markup::Plain(phrase), style, {178, 132});
    EXPECT_FALSE(unbroken.Fits());
    EXPECT_EQ(unbroken.Lines().join(u'|').toStdString(), phrase.toStdString());
}

// A text shrinks to its floor first; past that a word breaks at a hyphenation point, with the hyphen shown, and only a
// word that cannot break shrinks further. No line is ever squeezed.
TEST(Text, BreaksAWordAtAHyphenOnlyPastItsFloor) {
    struct Case {
        const char16_t* text;
        double floor;
        QStringList lines;
        double least;
        double most;
    };
    const Case cases[] = {
        {u"Über\u00ADsprin\u00ADgen", 30, {"Überspringen"}, 40, 45},
        {u"Über\u00ADsprin\u00ADgen", 45, {"Über-", "springen"}, 45, 60},
        {u"Frei\u00ADheits\u00ADsta\u00ADtue", 45, {"Freiheits-", "statue"}, 45, 60},
        {u"Überspringen", 45, {"Überspringen"}, 43, 45},
        {u"Big Ben", 45, {"Big Ben"}, 60, 60},
    };
    for (const Case& each : cases) {
        const QString text = QString::fromUtf16(each.text);
        TextStyle style{{"Open Sans"}, QFont::Bold, 60};
        style.floor = each.floor;
        const TextBlock block(Markup::Plain(text), style, {300, 184});
        EXPECT_EQ(block.Lines().join(u'|').toStdString(), each.lines.join(u'|').toStdString()) << text.toStdString();
        EXPECT_TRUE(block.Fits()) << text.toStdString();
        EXPECT_GE(block.FontSize(), each.least) << text.toStdString();
        EXPECT_LE(block.FontSize(), each.most) << text.toStdString();
        for (const QRectF& ink : block.InkBoxes()) EXPECT_LE(ink.width(), 300) << text.toStdString();
    }
    // A word that may not break yet goes to the next line whole, rather than pull the line past the box.
    const TextStyle question{{"Open Sans"}, QFont::Bold, 76, 0.5, true, false, 44};
    const TextBlock wrapped(
        Markup::Plain(QString::fromUtf16(u"In welcher Stadt ist diese Se\u00ADhens\u00ADwür\u00ADdig\u00ADkeit?")),
        question, {1100, 270});
    EXPECT_EQ(wrapped.Lines().join(u'|').toStdString(), "In welcher Stadt ist diese|Sehenswürdigkeit?");
    EXPECT_GT(wrapped.FontSize(), 60);
}

// On a round cell every corner of the ink of every line lies inside the ellipse, where a rectangle of the same size
// would let the corners out; a word too long even at the least size is reported.
TEST(Text, KeepsARoundTextInsideItsEllipse) {
    TextStyle style{{"Open Sans", "M PLUS 1"}, QFont::Bold, 51};
    style.round = true;
    style.floor = 38;
    style.smallest = 20;
    const Vec2 box{220, 220};
    for (const char16_t* text :
         {u"Vereinigte Staaten", u"Ηνωμένες Πολιτείες", u"Wa\u00ADshing\u00ADton", u"Öster\u00ADreich",
          u"アインシュタイン", u"ブランデンブルク\u200B門", u"Nowa Zelandia Południowa"}) {
        const QString shown = QString::fromUtf16(text);
        const TextBlock block(Markup::Plain(shown), style, box);
        EXPECT_TRUE(block.Fits()) << shown.toStdString();
        const QPointF centre(box.x / 2, block.Bounds().center().y());
        for (const QRectF& ink : block.InkBoxes())
            for (const QPointF corner : {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()}) {
                const QPointF away = corner - centre;
                EXPECT_LE(std::hypot(away.x() / (box.x / 2), away.y() / (box.y / 2)), 1.0001) << shown.toStdString();
            }
    }
    const TextBlock tooLong(Markup::Plain(QStringLiteral("Donaudampfschifffahrtsgesellschaft")), style, box);
    EXPECT_FALSE(tooLong.Fits());
    EXPECT_EQ(tooLong.FontSize(), 20);
}

TEST(Text, MarkupKnowsItsOwnTagsOnly) {
    const Markup markup =
        Markup::Parse(R"(See <color=#90C1FA><u><link="https://a.example/x">terms</link></u></color> <i5>)");
    EXPECT_EQ(markup.text, "See terms <i5>");
    ASSERT_EQ(markup.links.size(), 1U);
    EXPECT_EQ(markup.links[0].name, "https://a.example/x");
    EXPECT_EQ(markup.text.mid(markup.links[0].start, markup.links[0].length), "terms");
}

}  // namespace
}  // namespace lumarix
