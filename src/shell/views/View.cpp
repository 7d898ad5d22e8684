/*
 * Places a view's layout on the stage's canvas, so the Stage must exist first.
 */
#include "shell/views/View.h"

#include "engine/scene/Stage.h"

namespace lumarix {

View::View(std::string_view layout, Layer layer)
    : Component(layout, Stage::Instance->Canvas()), container(Found{Root()}) {
    SetLayer(layer);
}

}  // namespace lumarix
