/*
 * Runs the scrolling map: it builds segments as they come near the view, hides those that leave it
 * and later destroys the distant ones. Each scroll event leads to both the showing and the culling
 * pass, and both work from the height at the middle of the view. The rocket's flight shuts the
 * main view off, moves along waypoints from MapLayout and opens the view again on a fixed
 * timetable.
 */
#include "shell/map/MapController.h"

#include "core/flow/GameManager.h"
#include "engine/Log.h"
#include "shell/main/MainView.h"
#include "shell/map/MapLayout.h"
#include "shell/map/MapSegment.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

/// A segment's trail and scenery reach this far into its neighbours.
constexpr double kSegmentOverhang = 400;
// Must stay larger than half the view plus the overhang and half a segment, or culling would
// destroy segments that are still in sight.
constexpr double kCullingDistance = 13000;
constexpr double kCullingSeconds = 1;

constexpr double kFlightSeconds = 1.6;
constexpr double kFlightLookAhead = 0.2;
constexpr double kIconOpensAfter = 1.3;
constexpr double kFlightEndsAfter = 1.8;

int CurrentLevel() { return GameManager::Instance->CurrentLevelIndex; }

}  // namespace

MapController::MapController(Node& parent) : Component("MapController", parent) {
    scrollRect.Scrolled.Subscribe(*this, [this] { OnScrolled(); });
}

// Defined here because the header only declares MapSegment, and unique_ptr needs the whole type to
// delete it.
MapController::~MapController() = default;

void MapController::Construct() {
    segmentCount = MapLayout::SegmentCountFor(static_cast<int>(GameManager::Instance->CurrentTaskInfos.size()));
    // The height must be set before the snap, which computes the scroll offset from it.
    content.SetHeight(MapLayout::Height(segmentCount));
    ConfigureIcons();
    SnapTo(CurrentLevel());
    InitRocket();
}

void MapController::ConfigureIcons() {
    for (const auto& [number, segment] : mapSegments) segment->ConfigureIcons();
}

void MapController::ConfigureIcon(int index) {
    const auto segment = mapSegments.find(index / MapLayout::kIconsPerSegment);
    // A segment that is not built needs no update, since it reads the level data when it is made.
    if (segment != mapSegments.end()) segment->second->ConfigureIcon(index);
}

void MapController::SnapTo(int id) {
    Log::Info("SnapTo: {0}", id);
    if (id < 0 || id >= segmentCount * MapLayout::kIconsPerSegment) return Log::Info("The map has no icon {0}", id);
    // The offset counts from the top and y from the bottom. On a map 8710 high with a view of
    // 2000, level 10 lies at 4480, so the new offset is 8710 - 1000 - 4480 = 3230.
    scrollRect.ScrollTo(scrollRect.Offset() + ViewCentre() - MapLayout::TrailAt(id).y);
}

double MapController::ViewCentre() const { return content.Size().y - scrollRect.Offset() - scrollRect.Size().y / 2; }

void MapController::OnScrolled() {
    ShowSegmentsInView();
    CheckDistanceFromSegmentToCamera();
}

void MapController::ShowSegmentsInView() {
    const double reach = scrollRect.Size().y / 2 + kSegmentOverhang;
    // The bounds are clamped because SegmentAt may answer with a segment beyond either end. Before
    // Construct the count is 0, so the range is empty.
    const int lowest = std::max(0, MapLayout::SegmentAt(ViewCentre() - reach));
    const int highest = std::min(segmentCount - 1, MapLayout::SegmentAt(ViewCentre() + reach));
    for (int number = lowest; number <= highest; ++number)
        if (!mapSegments.contains(number)) mapSegments[number] = std::make_unique<MapSegment>(segmentsBlock, number);
    // Hidden segments stay built, so scrolling back a little does not make them again.
    for (const auto& [number, segment] : mapSegments) segment->Root().SetActive(lowest <= number && number <= highest);
}

void MapController::CheckDistanceFromSegmentToCamera() { cullingHandle.Start(CullSegmentsRoutine()); }

Routine MapController::CullSegmentsRoutine() {
    // Waiting first means that the pass also sees where a jump or the last second of a flick has led.
    co_await Seconds(kCullingSeconds);
    std::erase_if(mapSegments, [this](const auto& segment) {
        return std::abs(MapLayout::SegmentCentre(segment.first) - ViewCentre()) >= kCullingDistance;
    });
}

void MapController::InitRocket() {
    // Ends any flight still under way, which would otherwise pull the rocket off the place set
    // below.
    rocket.StopTweens();
    rocket.Loop("idle");
    rocket.SetAngle(0);
    rocket.SetPosition(MapLayout::GetTopPos(CurrentLevel()));
}

bool MapController::IsRocketOnCurrentLevel() const {
    // Less than one unit apart counts as there, so rounding in the position does no harm.
    return (rocket.Position() - MapLayout::GetTopPos(CurrentLevel())).SquaredLength() < 1;
}

void MapController::TryStartRocketAnimation(Action action, bool isRetry) {
    if (IsRocketOnCurrentLevel()) return Invoke(action);
    // Leaves the action empty, so the flight that follows neither runs it a second time nor
    // updates the saves at its end.
    if (isRetry) Invoke(std::exchange(action, {}));
    StartRocketAnimation(std::move(action));
}

void MapController::StartRocketAnimation(Action onComplete) {
    Views().mainView->DeactivateView();
    scrollRect.ScrollTo(scrollRect.Offset());  // the path is laid over the map as it stands, so a flick must end

    std::vector<Vec2> waypoints = MapLayout::FlightTo(CurrentLevel(), rocket.Position());
    // The layout works in the map's own coordinates, while the tween gets world ones.
    for (Vec2& waypoint : waypoints) waypoint = content.ToWorld(waypoint);
    rocket.StopTweens();
    rocket.Loop("animation");
    rocket.TweenPath(waypoints, kFlightSeconds, kFlightLookAhead).Eased(Ease::InOutQuad).Then([this] { InitRocket(); });

    After(kIconOpensAfter, [this] { ConfigureIcon(CurrentLevel()); });
    After(kFlightEndsAfter, [onComplete = std::move(onComplete)] {
        Invoke(onComplete);
        Views().mainView->ActivateView();
        if (onComplete) GameManager::Instance->TryToUpdateUserSaves({}, false);
    });
}

}  // namespace lumarix
