#pragma once

#include <memory>
#include <string_view>

namespace lumarix {

class Node;

/// Builds scene items from the QML files under "share/layouts", which are known by their bare names.
/// A layout is compiled once and serves every game of the process.
namespace Layouts {

/// Throws, with the layout's name and its errors, when it is missing or wrong.
std::unique_ptr<Node> Instantiate(std::string_view name);

}  // namespace Layouts
}  // namespace lumarix
