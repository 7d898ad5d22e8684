#pragma once

#include <memory>
#include <vector>

#include "shell/main/TabBadge.h"

namespace lumarix {

class EventBlock;

/// The main screen's list of categories, or the notice that they open later.
class CategoriesPanel {
public:
    explicit CategoriesPanel(const Component& view);
    ~CategoriesPanel();

    void UpdateCategoryEventsTab();
    void UpdateListOfEvents();

    TabBadge badge;

private:
    void ConstructRows(int count);
    void UpdateEventsNotificationsIcon(int count);
    void SetAvailableCategoriesByLanguage(int count);

    ScrollView& eventsAvailableTabPanel;
    Node& eventsNotAvailableTabPanel;
    Node& contentScrollView;
    std::vector<std::unique_ptr<EventBlock>> eventsList;
};

}  // namespace lumarix
