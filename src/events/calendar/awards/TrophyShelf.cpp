/*
 * Lays the trophies from TrophiesWon onto postaments made once in the constructor, the first
 * trophy on the first place.
 */
#include "events/calendar/awards/TrophyShelf.h"

#include "core/flow/SavesController.h"
#include "events/calendar/CalendarRules.h"

namespace lumarix {

TrophyShelf::TrophyShelf(const std::vector<Node*>& places) {
    for (Node* place : places) {
        postaments.push_back(std::make_unique<ShelfPostament>(*place));
        // The size is read after the push, so the first postament gets index 0.
        postaments.back()->SetControlIndex(static_cast<int>(postaments.size()) - 1);
    }
}

void TrophyShelf::Fill(int exceptEventId) {
    const auto trophies = TrophiesWon(SavesController::playerSavesData.CalendarEventsCompletedState, exceptEventId);
    // Two trophies on three places leave the third deactivated; trophies past the last place are
    // not shown.
    for (size_t place = 0; place < postaments.size(); ++place) {
        if (place < trophies.size())
            postaments[place]->Activate(trophies[place].eventId, trophies[place].state);
        else
            postaments[place]->Deactivate();
    }
}

}  // namespace lumarix
