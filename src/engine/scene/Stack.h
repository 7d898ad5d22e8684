#pragma once

#include "engine/scene/Node.h"

namespace lumarix {

/// Lines up its active children, which keep the default anchor, and takes the size they need:
/// a column by default, a row with `columns: 0`, a grid otherwise.
class Stack : public Node {
    Q_OBJECT
    Q_PROPERTY(int columns MEMBER columns)
    Q_PROPERTY(double spacing MEMBER spacing)
    /// Room above the first row and below the last.
    Q_PROPERTY(double padding MEMBER padding)

protected:
    void componentComplete() override;
    void OnChildrenChanged() override;

private:
    int columns = 1;
    double spacing = 0;
    double padding = 0;
};

}  // namespace lumarix
