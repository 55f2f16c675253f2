-- Loads from assets/, by the path below it.

local Loader = Telvar.AssetBundleLoader
local Assets = {}

-- A copy of a template, placed in the scene or under `parent`.
function Assets.Spawn(path, parent)
  local object = Loader.Down("prefab/" .. path, Engine.SceneObject, true)
  object.transform:SetParent(parent, false)
  return object
end

local speaker = Telvar.GameWorld.Instance.mainCamera.sceneObject:AddComponent(Engine.AudioSource)

function Assets.PlaySound(name)
  Loader.LuaLoad("sounds/" .. name, "", Engine.AudioClip, function(clip) speaker:PlayOnce(clip, 0.6) end, nil)
end

return Assets
