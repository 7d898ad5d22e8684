/*
 * Builds ten icons and the scenery of one stretch of the map, and fills the icons from the current
 * level list.
 */
#include "shell/map/MapSegment.h"

#include "core/flow/GameManager.h"
#include "shell/map/MapLayout.h"

namespace lumarix {

using MapLayout::kIconsPerSegment;

MapSegment::MapSegment(Node& parent, int number)
    : Component("MapSegment", parent), firstIndex(number * kIconsPerSegment) {
    PlaceScenery(number);
    for (int icon = 0; icon < kIconsPerSegment; ++icon)
        levelIcons.push_back(std::make_unique<LevelIcon>(Root(), firstIndex + icon));
    // Has to follow the loop, since it looks up the icons made there.
    ConfigureIcons();
}

void MapSegment::PlaceScenery(int number) {
    const std::vector<Image*> images = FindAll<Image>("scenery");
    auto next = images.begin();
    for (const MapLayout::Scenery& scenery : MapLayout::SceneryOf(number)) {
        // The view must hold at least five scenery images, the most that SceneryOf returns.
        Image& image = **next++;
        image.SetSprite(Sprite::Art(scenery.art));
        image.SetSize({scenery.size, scenery.size});
        image.SetPosition(scenery.position);
    }
}

void MapSegment::ConfigureIcons() {
    for (int icon = 0; icon < kIconsPerSegment; ++icon) ConfigureIcon(firstIndex + icon);
}

void MapSegment::ConfigureIcon(int index) {
    const std::vector<TaskInfo>& levels = GameManager::Instance->CurrentTaskInfos;
    // Stands in for places past the last level. Its index alone makes it look blocked, or current
    // once all levels are done.
    TaskInfo placeholder;
    placeholder.Index = index;
    // An index from another segment makes at() throw; in segment 2, index 27 is slot 7.
    levelIcons.at(index - firstIndex)->SetupIcon(index < std::ssize(levels) ? levels[index] : placeholder);
}

}  // namespace lumarix
