#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

struct TaskInfo;

/// One place on the map: a level's button with its number and stars, and the stretch of trail that leads to it.
class LevelIcon final : public Component {
public:
    LevelIcon(Node& parent, int position);

    void SetupIcon(const TaskInfo& taskInfo);

private:
    void Click();
    void LayTrail(int position);
    void ShowHighlight(bool isShown);

    Button& rect = Find("rect");
    Node& bgAnimation = Find("bgAnimation");
    Image& image = Find("image");
    Label& description = Find("description");
    Node& starsBlock = Find("starsBlock");
    const std::vector<Image*> stars = FindAll<Image>("star");
    const std::vector<Image*> trail = FindAll<Image>("trailDot");

    int levelIndex = 0;
    bool isBlocked = true;
};

}  // namespace lumarix
