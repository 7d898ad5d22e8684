#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lumarix {

/// How the pieces of a category's screen arrive and leave.
class CategoryDetailMotion {
public:
    explicit CategoryDetailMotion(const Component& view);

    /// The picture flies in from the tapped card, whose title gives a little bounce.
    void Enter(Node& cardImage, Node& cardTitle);
    void Leave();

private:
    /// A block that slides in from beyond the edge of the screen.
    struct Slider {
        explicit Slider(Node& node);

        Node* node;
        Vec2 target;
    };

    void Reset();
    void LandPicture();
    Routine EnterRoutine(Node* cardImage, Node* cardTitle);
    Routine LeaveRoutine();

    const std::vector<Slider> topBlocks;
    const Slider buttonsBlock;
    Node& mainImage;
    Node& mainImageHome;
    Node& eventLevelsBlockRect;
    const std::vector<Node*> dots;
    Node& giftImage;
    RoutineHandle handle{Segment::Update, Overlap::Replace};
};

}  // namespace lumarix
