#pragma once

#include <string_view>

#include "engine/render/mesh.h"

namespace Telvar::engine {

class SceneObject;

/// All are centred and 1 across, but for the plane (10 x 10, facing up). Cylinder and capsule are 2 high,
/// and the quad faces -z.
enum class Primitive { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

/// Throws ArgumentError for a name that is none of the above.
Primitive PrimitiveNamed(std::string_view name);

/// Shared by all who ask.
Ref<Mesh> PrimitiveMesh(Primitive shape);

/// A new scene object, named after the shape, that draws it in a shared white "Diffuse" material.
Ref<SceneObject> CreatePrimitive(Primitive shape);

}  // namespace Telvar::engine
