#include <QCoreApplication>
#include <algorithm>

#include "Figures.h"
#include "Measurements.h"
#include "app/FrameLoop.h"
#include "core/flow/GameManager.h"
#include "driver/Player.h"
#include "driver/Records.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Strings.h"

namespace lumarix::bench {
namespace {

using namespace std::chrono;

/// No calendar event runs then.
constexpr Instant kQuietDay = sys_days(year(2027) / 1 / 20);
constexpr int kShippedLevels = 100;
constexpr const char* kAnswerButton = "Type1LevelLogicView.OnAnswerButtonClicked";
constexpr const char* kBackButton = "Type1LevelLogicView.OnBackButtonClicked";

/// A player in a real window, whose frames are drawn and timed.
class Session {
public:
    /// A longer campaign gets made-up levels, all of them won, ahead of the shipped ones.
    /// Levels named in `mixedIn` take every other place in the campaign, for a player who needs more levels than it
    /// has, of every kind all along.
    Session(const std::filesystem::path& data, int levelsWon, int levels = kShippedLevels,
            const std::vector<std::string>& mixedIn = {})
        : player({.dataFolder = data, .record = Record(levelsWon, levels).ToJson(), .virtualStart = kQuietDay}) {
        const Json scheme{{"levelsSchemeVersion", "bench"}, {"taskNameArray", Mix(Campaign(levels), mixedIn)}};
        player.SetRemote("Orvell_LevelsScheme_EN_US_v2", scheme.dump());
        player.runFrame = [this] { RunFrame(); };
        player.game.stage.show();
        while (!player.game.stage.isExposed()) QCoreApplication::processEvents();
        player.WaitUntil([this] { return player.CanTap(kAnswerButton); });
    }

    void LeaveForTheMap() {
        player.TapWhenReady(kBackButton);
        player.Wait(3);
    }

    void WinLevel() {
        for (int pair = 0; pair < kRoundsPerLevel; ++pair) player.Pair(true);
        player.Wait(1);
    }

    /// Takes the shortest way through whatever stands between two levels.
    void GoOnToNextLevel() {
        constexpr const char* kWaysOn[] = {"Continue", "Take", "OnOk", "OnYes", "OnAsist", "Close", "OnTab1"};
        for (int tries = 0; !player.CanTap(kAnswerButton); ++tries) {
            if (tries == 200) throw std::runtime_error("stuck at " + Join(player.OpenViews(), " "));
            const std::vector<std::string> controls = player.Controls();
            const auto wayOn =
                std::ranges::find_first_of(controls, kWaysOn, [](const std::string& control, const char* way) {
                    return Contains(control, way) && !Contains(control, "Double");
                });
            const std::string icon = fmt::format("LevelIcon.Click:{0}", GameManager::Instance->CurrentLevelIndex);
            if (player.CanTap(icon))
                player.Tap(icon);
            else if (wayOn != controls.end())
                player.Tap(*wayOn);
            player.Wait(0.5);
        }
    }

    Player player;
    /// The frames are filed under this name.
    std::string scene;
    std::map<std::string, std::vector<double>> milliseconds;
    int framesPerDraw = 1;

private:
    static std::vector<std::string> Campaign(int levels) {
        std::vector<std::string> names;
        for (int id = 0; id < levels - kShippedLevels; ++id) names.push_back(fmt::format("Task_{0}_EN", 100'000 + id));
        std::ranges::copy(EnglishCampaign(), std::back_inserter(names));
        return names;
    }

    static std::vector<std::string> Mix(const std::vector<std::string>& campaign,
                                        const std::vector<std::string>& more) {
        std::vector<std::string> names;
        for (size_t index = 0; index < std::max(campaign.size(), more.size()); ++index)
            for (const std::vector<std::string>* list : {&campaign, &more})
                if (index < list->size()) names.push_back((*list)[index]);
        return names;
    }

    static PlayerSavesData Record(int levelsWon, int levels) {
        return RecordAfter(levelsWon + levels - kShippedLevels, kQuietDay, Campaign(levels));
    }

    void RunFrame() {
        Worker::Instance->WaitUntilIdle();  // on the wall clock no frame waits for the worker
        QElapsedTimer frame;
        frame.start();
        player.game.engine.Step();
        if (++frames % framesPerDraw != 0) return;
        player.game.stage.Present();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&player.game.stage, &draw);
        if (!scene.empty()) milliseconds[scene].push_back(double(frame.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        player.TakeOutbox();
    }

    int frames = 0;
};

void RunOnTheWallClock(milliseconds span) {
    QEventLoop events;
    QTimer::singleShot(span, &events, &QEventLoop::quit);
    events.exec();
}

}  // namespace

void MeasureFrames(const std::filesystem::path& data, int levels) {
    Session session(data, 45, levels);
    Player& player = session.player;
    session.LeaveForTheMap();

    session.scene = "map";
    for (const double way : {1, 1, -1, -1}) {
        player.Drag({100, 1400 - 500 * way}, {100, 1400 + 500 * way}, 0.5);
        player.Wait(1.5);
    }
    player.TapWhenReady("MainView.OnSpinWheelClicked");
    session.scene = "wheel";
    player.TapWhenReady("SpinWheelView.OnSpinButtonClicked");
    player.Wait(6);

    session.scene.clear();
    player.Relaunch();
    player.game.stage.show();
    for (int round = 0; round < 3; ++round) {
        session.GoOnToNextLevel();
        session.LeaveForTheMap();
        session.scene = "opening";
        player.TapWhenReady(fmt::format("LevelIcon.Click:{0}", GameManager::Instance->CurrentLevelIndex));
        player.Wait(1.5);
        session.scene = "rings";
        session.WinLevel();
        session.scene = "result";
        player.Wait(4);
        session.scene.clear();
    }

    for (const auto& [scene, samples] : session.milliseconds)
        for (const int percent : {50, 99, 100})
            Tell(fmt::format("{0}{1}", scene, percent), Percentile(samples, percent));
}

/// The English levels of the cloud that the campaign does not play: categories, events and the like.
std::vector<std::string> LevelsBeyondTheCampaign() {
    const std::vector<std::string> campaign = EnglishCampaign();
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator(Resources::Folder().parent_path() / "content/Tasks")) {
        const std::string name = fmt::format("Task_{0}_EN", task.path().filename().string());
        if (std::filesystem::exists(task.path() / (name + ".json")) && std::ranges::count(campaign, name) == 0)
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

void MeasureMemory(const std::filesystem::path& data) {
    Session session(data, 0, kShippedLevels, LevelsBeyondTheCampaign());
    session.framesPerDraw = 12;
    const auto play = [&](int levels) {
        for (int level = 0; level < levels; ++level) {
            session.GoOnToNextLevel();
            session.WinLevel();
        }
        return PeakMegabytes();
    };
    // The pictures and glyphs of the first levels fill caches of bounded size, which stay full from then on.
    Tell("peak", play(125));
    Tell("peakLater", play(100));
}

namespace {

/// The processor's share and the frames drawn a second, on the wall clock, for as long as the game is left alone.
void Rest(Game& game) {
    constexpr milliseconds kSpan = 8s;
    Stage& stage = game.stage;
    const FrameLoop loop(game);
    RunOnTheWallClock(1s);  // what the last taps set going comes to rest
    int frames = 0;
    const QObject counter;
    QObject::connect(&stage, &QQuickWindow::frameSwapped, &counter, [&] { ++frames; });
    const double before = ProcessorMilliseconds();
    RunOnTheWallClock(kSpan);
    Tell("restingPercent", 100 * (ProcessorMilliseconds() - before) / double(kSpan.count()));
    Tell("restingFrames", 1000.0 * frames / double(kSpan.count()));

    stage.setWindowStates(Qt::WindowMinimized);
    RunOnTheWallClock(500ms);
    frames = 0;
    RunOnTheWallClock(2s);
    Tell("minimisedFrames", frames);
}

}  // namespace

void MeasureRest(const std::filesystem::path& data) {
    Session session(data, 45);
    session.LeaveForTheMap();
    Rest(session.player.game);
}

void MeasureFirstScreen(const std::filesystem::path& data) {
    Player player({.dataFolder = data, .virtualStart = kQuietDay});
    player.game.stage.show();
    while (!player.game.stage.isExposed()) QCoreApplication::processEvents();
    if (!player.WaitUntil([&] { return player.CanTap("SelectLanguageView.OnPlayButtonClicked"); }))
        throw std::runtime_error("a new player sees no choice of language");
    Rest(player.game);
}

}  // namespace lumarix::bench
