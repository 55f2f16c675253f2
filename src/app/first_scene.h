#pragma once

#include <string>

namespace Telvar::app {

/// Begins to load a scene of the game's assets/, by its path there. The host, which loads all later archives,
/// is started by that scene: so this one comes from the shipped files as they are. Its archive's other scenes
/// can be loaded too, until one of them brings the host. Throws ArgumentError when there is no such scene.
void LoadShippedScene(const std::string& path);

}  // namespace Telvar::app
