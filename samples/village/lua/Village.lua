-- The place itself. assets/scenes/village.scene has its light, water and fog, and streams in the rest.

local Wait = require "Wait"

local Find, Tweens = Engine.SceneObject.Find, Motion.Tweens
local GATE = 1 -- Its id in data/mesh/village_door.bytes.
local Village = {}

-- Waits until the last model stands.
function Village.Load()
  uLoadAssetDefine.MAX_ASSET_TASK = 30 -- Behind the logo, loading may take all of a frame.
  Wait(function(done)
    HelperFunc = { MapDelayProcess = done } -- The scene's model loader calls this.
    Telvar.AssetBundleLoader.LuaLoad("scenes/village", "", nil, function()
      Engine.Scenes.SceneManager.Load("village")
    end, nil)
  end)
  uMap.mapName = "village"
  uMap.LoadMapPathing(1)
  GrassSystem.GetInstance():SetLayer(Find("Grass"))
  Village.shadows = Find("Shadows").transform
  print(("The village has been streamed in after %d frames."):format(Engine.Time.frameCount))
end

-- Characters cast shadows only near this place.
function Village.CastShadowsAround(place)
  Village.shadows.position = place - Village.shadows.forward * 20
end

function Village.SwayGrassAround(transform)
  Telvar.GameWorld.Instance.UseGrassEffect = true
  GrassSystem.GetInstance():SetMoveNode(transform)
end

function Village.OpenGate()
  uMap.AddDoor(GATE)
  for leaf, yaw in pairs { left = -100, right = 280 } do
    Tweens.Shortcuts.LocalRotate(Find("Gate/" .. leaf).transform, Vector3.New(0, yaw, 0), 1.2)
  end
  print("The gate is open.")
end

return Village
