/*
 * Moves nodes over time through closures that Animate calls with a progress t. The plain tweens
 * pair a getter with a setter in TweenValue, which reads the start on the first step. Shake and
 * TweenPath prepare their stops or curve when called, and each step then only looks up its place.
 */
#include <algorithm>

#include "engine/Random.h"
#include "engine/scene/Node.h"

namespace lumarix {
namespace {

// Gives `from` at t = 0 and `to` at t = 1. The outer points only bend the way, so segments sharing
// a knot join without a kink.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, double t) {
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    const Vec2 cube = (from - to) * 3 + after - before;
    return from + ((to - before) + (square + cube * t) * t) * (t / 2);
}

/// A curve through points, sampled so that it can be walked at even speed.
class Path {
public:
    explicit Path(const std::vector<Vec2>& knots) : points{knots.front()} {
        constexpr int kSamplesPerSegment = 10;
        // End knots stand in for missing neighbours: segment 0 asks for knot -1 and gets knot 0.
        const auto knot = [&](int index) { return knots[std::clamp<int>(index, 0, int(knots.size()) - 1)]; };
        for (int segment = 0; segment + 1 < std::ssize(knots); ++segment) {
            for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
                const Vec2 point = CatmullRom(knot(segment - 1), knot(segment), knot(segment + 1), knot(segment + 2),
                                              double(sample) / kSamplesPerSegment);
                distances.push_back(distances.back() + (point - points.back()).Length());
                points.push_back(point);
            }
        }
    }

    Vec2 At(double share) const {
        const double distance = std::max(share, 0.0) * distances.back();
        // Strictly beyond the distance, so `next` is at least 1 and samples on one spot never
        // divide by zero: distances 0, 4, 4, 10 and a share of 0.4 give index 3.
        const auto next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == std::ssize(points)) return points.back();
        return Lerp(points[next - 1], points[next],
                    (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    }

private:
    std::vector<Vec2> points;
    std::vector<double> distances{0};
};

}  // namespace

Tween Node::TweenPosition(Vec2 to, double seconds) {
    return TweenValue([this] { return Position(); }, [this](Vec2 value) { SetPosition(value); }, to, seconds);
}

Tween Node::TweenX(double to, double seconds) {
    return TweenValue([this] { return at.x(); }, [this](double value) { SetX(value); }, to, seconds);
}

Tween Node::TweenY(double to, double seconds) {
    return TweenValue([this] { return at.y(); }, [this](double value) { SetY(value); }, to, seconds);
}

Tween Node::TweenWorldPosition(Vec2 to, double seconds) {
    return TweenValue([this] { return WorldPosition(); }, [this](Vec2 value) { SetWorldPosition(value); }, to, seconds);
}

Tween Node::TweenSize(Vec2 to, double seconds) {
    return TweenValue([this] { return Size(); }, [this](Vec2 value) { SetSize(value); }, to, seconds);
}

Tween Node::TweenScale(Vec2 to, double seconds) {
    return TweenValue([this] { return scaling; }, [this](Vec2 value) { SetScale(value); }, to, seconds);
}

Tween Node::TweenAngle(double to, double seconds) {
    return TweenValue([this] { return angle; }, [this](double value) { SetAngle(value); }, to, seconds);
}

Tween Node::TweenAlpha(double to, double seconds) {
    return TweenValue([this] { return alpha; }, [this](double value) { SetAlpha(value); }, to, seconds);
}

Tween Node::Shake(double seconds, double strength, int vibrato, double randomness) {
    // At least two, so that one stop lies off the middle. Half a second at 10 a second makes 5
    // jolts, with stops at 0, 1, 0.8, 0.6, 0.4 and 0 of the strength.
    const int jolts = std::max(2, static_cast<int>(vibrato * seconds));
    std::vector<Vec2> stops{Vec2{}};
    double direction = Random::Range(0.0, 360.0);
    for (int jolt = 0; jolt + 1 < jolts; ++jolt) {
        stops.push_back(Vec2{strength * (jolts - jolt) / jolts, 0}.Rotated(direction));
        direction += 180 + Random::Range(-randomness, randomness);
    }
    stops.emplace_back();

    shake = Animate(seconds, [this, stops, jolts](double t) {
                // At t = 1 the clamp keeps the last pair of stops, and the fraction of 1 lands on
                // the closing zero.
                const int jolt = std::clamp(static_cast<int>(t * jolts), 0, jolts - 1);
                jolted = Lerp(stops[jolt], stops[jolt + 1], t * jolts - jolt);
            }).Eased(Ease::Linear);
    return shake;
}

Tween Node::TweenPath(std::vector<Vec2> waypoints, double seconds, double lookAhead) {
    // Read at the call, not on the first step as in TweenValue. It also gives Path the one knot it
    // needs when `waypoints` is empty.
    waypoints.insert(waypoints.begin(), WorldPosition());
    return Animate(seconds, [this, path = Path(waypoints), lookAhead](double t) {
        SetWorldPosition(path.At(t));
        const Vec2 heading = path.At(t + lookAhead) - path.At(t);
        // Without a look-ahead, or where both points meet at the end, there is no direction to
        // take and the angle stays.
        if (heading.Length() > 1) SetAngle(heading.Angle() - 90);
    });
}

}  // namespace lumarix
