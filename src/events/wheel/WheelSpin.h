#pragma once

namespace lumarix {

/// One clockwise spin: it speeds up, holds, and slows down onto a segment. The angle is a function of the time alone,
/// so the wheel stops on the segment that it pays however the frames fall.
class WheelSpin {
public:
    WheelSpin(double startAngle, int segment);

    double Length() const;
    /// From 0 to 360. Past the end it is the stop angle.
    double AngleAt(double elapsed) const;

private:
    double startAngle;
    double randomAngle;  ///< Where it stops.
    double slowdownTime;
};

}  // namespace lumarix
