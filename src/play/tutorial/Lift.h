#pragma once

#include "engine/scene/Node.h"

namespace lumarix {

/// For as long as it lives, shows a node on another layer, where the node takes touches too. The node keeps its place
/// on the screen and follows its own parent, which like the node must outlive this.
class Lift {
public:
    Lift(Node& node, Node& layer);
    ~Lift();

private:
    Routine FollowRoutine();

    Node& node;
    Node& home;
    const int siblingIndex;
    Node standIn;  ///< For `home`, on the other layer.
};

}  // namespace lumarix
