#pragma once

#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

class MapSegment;

/// The campaign as a scrolling trail of level icons, with a rocket that stands on the current one.
/// Only the segments near the view have scene items, so the length of the campaign costs nothing.
class MapController final : public Component {
public:
    explicit MapController(Node& parent);
    ~MapController() override;

    /// Fits the map to the level list, and shows the current level with the rocket on it.
    void Construct();
    void ConfigureIcons();
    void ConfigureIcon(int index);
    void SnapTo(int id);

    /// Runs the action once the rocket is on the current level. A retry does not wait for the flight.
    void TryStartRocketAnimation(Action action, bool isRetry);
    bool IsRocketOnCurrentLevel() const;

    /// Lets go of the segments that are far from the view, at most once a second.
    void CheckDistanceFromSegmentToCamera();

private:
    void OnScrolled();
    void ShowSegmentsInView();
    Routine CullSegmentsRoutine();
    double ViewCentre() const;

    void InitRocket();
    void StartRocketAnimation(Action onComplete);

    ScrollView& scrollRect = Find("scrollRect");
    Node& content = Find("content");
    Node& segmentsBlock = Find("segmentsBlock");
    Rig& rocket = Find("rocket");

    int segmentCount = 0;
    /// The segments that have scene items, by their number.
    std::map<int, std::unique_ptr<MapSegment>> mapSegments;
    RoutineHandle cullingHandle;
};

}  // namespace lumarix
