/*
 * Groups the active children into rows, adds up the rows' sizes, then centres each row about the
 * node's middle from the top down, with y pointing up, and takes the total as its own size.
 */
#include "engine/scene/Stack.h"

#include <algorithm>

namespace lumarix {
namespace {

struct Row {
    std::vector<Node*> cells;
    Vec2 size;
};

}  // namespace

void Stack::componentComplete() {
    Node::componentComplete();
    OnChildrenChanged();
}

void Stack::OnChildrenChanged() {
    // Properties may still be unset before completion, so componentComplete() runs the first
    // layout.
    if (!isComponentComplete()) return;

    std::vector<Row> rows;
    for (Node* child : Children()) {
        if (!child->IsActive()) continue;
        // A row starts at -spacing, so three cells add just two gaps. With `columns` 0 a row never
        // counts as full.
        if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.push_back({{}, {-spacing, 0}});
        Row& row = rows.back();
        row.cells.push_back(child);
        row.size = {row.size.x + spacing + child->Size().x, std::max(row.size.y, child->Size().y)};
    }

    Vec2 whole{0, 2 * padding - (rows.empty() ? 0 : spacing)};
    for (const Row& row : rows) whole = {std::max(whole.x, row.size.x), whole.y + row.size.y + spacing};

    double top = whole.y / 2 - padding;
    for (const Row& row : rows) {
        double left = -row.size.x / 2;
        for (Node* cell : row.cells) {
            const Vec2 corner{left, top - (row.size.y + cell->Size().y) / 2};
            cell->SetPosition(corner - cell->LowerLeft());
            left += cell->Size().x + spacing;
        }
        top -= row.size.y + spacing;
    }
    SetSize(whole);
}

}  // namespace lumarix
