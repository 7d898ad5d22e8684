#include "play/tutorial/Lift.h"

#include <algorithm>

namespace lumarix {

Lift::Lift(Node& node, Node& layer)
    : node(node),
      home(*node.Parent()),
      siblingIndex(std::ranges::find(home.Children(), &node) - home.Children().begin()) {
    standIn.SetParent(layer);
    standIn.SetSize(home.Size());
    standIn.Run(FollowRoutine());
    node.SetParent(standIn);
}

Lift::~Lift() {
    node.SetParent(home);
    node.SetSiblingIndex(siblingIndex);
}

Routine Lift::FollowRoutine() {
    while (true) {
        standIn.SetWorldPosition(home.WorldCentre());
        standIn.SetAngle(home.WorldAngle());
        co_await NextFrame();
    }
}

}  // namespace lumarix
