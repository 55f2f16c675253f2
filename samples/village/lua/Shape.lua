-- Makes one of the engine's primitives. Position, size and colour are each a list of three numbers.

return function(kind, position, size, color, parent)
  local shape = Engine.SceneObject.CreatePrimitive(kind)
  shape:GetComponent(Engine.MeshRenderer).material.color = Color.New(color[1], color[2], color[3], 1)
  shape.transform.parent = parent
  shape.transform.localPosition = Vector3.New(unpack(position))
  shape.transform.localScale = Vector3.New(unpack(size))
  return shape.transform
end
