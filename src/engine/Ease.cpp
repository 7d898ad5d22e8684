/*
 * Evaluates each Ease through the Qt curve of the same name, with both ends pinned here.
 */
#include "engine/Ease.h"

#include <QEasingCurve>
#include <QMetaEnum>
#include <vector>

namespace lumarix {

std::span<const std::string_view> MemberNames(Ease) {
    // The order must match the enum, since values serve as indices into both this table and the
    // curves.
    static constexpr std::string_view kNames[] = {
        "Linear",    "Step",       "InSine",       "OutSine",    "InOutSine", "InQuad",     "OutQuad",
        "InOutQuad", "InCubic",    "OutCubic",     "InOutCubic", "InBack",    "OutBack",    "InOutBack",
        "InElastic", "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
    return kNames;
}

double Evaluate(Ease ease, double t) {
    static const std::vector<QEasingCurve> curves = [] {
        std::vector<QEasingCurve> namesakes;
        for (const std::string_view name : MemberNames(Ease{})) {
            const int type = QMetaEnum::fromType<QEasingCurve::Type>().keyToValue(name.data());
            // Qt has no curve named Step, so a Linear entry fills its slot and keeps the later
            // indices aligned.
            namesakes.emplace_back(type < 0 ? QEasingCurve::Linear : QEasingCurve::Type(type));
        }
        return namesakes;
    }();
    if (t >= 1) return 1;
    // Step stays at 0 until t reaches 1.
    if (t <= 0 || ease == Ease::Step) return 0;
    return curves[static_cast<size_t>(ease)].valueForProgress(t);
}

}  // namespace lumarix
