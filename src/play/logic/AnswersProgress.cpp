/*
 * Shows how many pairs are found, as a text and as a bar animation chosen by name from the count.
 */
#include "play/logic/AnswersProgress.h"

#include "core/model/CardModelData.h"
#include "engine/Log.h"
#include "shell/views/Animations.h"

namespace lumarix {

void AnswersProgress::OnAnswersAnimation(int count, bool isStart) {
    if (count < 0 || count > kRoundsPerLevel) return Log::Error("WRONG ANSWER COUNTS");

    if (!block.IsActive()) {
        block.SetActive(true);
        Animations::ShowBlockByScale(block, Animations::kViewSeconds);
    }
    Rig& bar = answersProgressBarAnimation;
    amount.SetText(fmt::format("{0}/{1}", count, kRoundsPerLevel));

    // A count of 3 plays "3_animation" once and then loops "3_idle"; at the start only the loop
    // runs, and 0 has just "Idle".
    const std::string idle = count == 0 ? "Idle" : fmt::format("{0}_idle", count);
    if (isStart || count == 0) return bar.Loop(idle);
    bar.Play(fmt::format("{0}_animation", count));
    bar.QueueLoop(idle);
}

void AnswersProgress::Hide() { block.SetActive(false); }

}  // namespace lumarix
