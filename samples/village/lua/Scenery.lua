-- Everything that stands still: the ground, the well, houses and trees, under the sun.

local Shape = require "Shape"

local GRASS, EARTH, LEAVES = { 0.38, 0.56, 0.27 }, { 0.68, 0.6, 0.45 }, { 0.2, 0.42, 0.2 }
local PLASTER, WOOD = { 0.92, 0.87, 0.75 }, { 0.36, 0.24, 0.15 }
local STONE, WATER = { 0.55, 0.55, 0.58 }, { 0.2, 0.4, 0.65 }

local function BuildGround()
  Shape("Plane", { 0, 0, 0 }, { 30, 1, 30 }, GRASS)
  Shape("Cylinder", { 0, 0, 2 }, { 19, 0.03, 12 }, EARTH)
  Shape("Cylinder", { 0, 0.4, 1.5 }, { 1.8, 0.4, 1.8 }, STONE)
  Shape("Cylinder", { 0, 0.42, 1.5 }, { 1.3, 0.4, 1.3 }, WATER)
end

local function BuildHouse(house)
  local x, z = unpack(house.at)
  local width, height, depth = unpack(house.size)
  Shape("Cube", { x, height / 2, z }, house.size, PLASTER)
  Shape("Cube", { x, 0.9, z - depth / 2 }, { 1, 1.8, 0.1 }, WOOD)

  -- The roof is a beam on its edge, half sunk into the walls.
  local side = depth / math.sqrt(2)
  Shape("Cube", { x, height, z }, { width - 0.02, side, side }, house.roof).localEulerAngles = Vector3.New(45, 0, 0)
end

local function PlantTree(x, z)
  Shape("Cylinder", { x, 1, z }, { 0.5, 1, 0.5 }, WOOD)
  Shape("Sphere", { x, 3.2, z }, { 3, 3.4, 3 }, LEAVES)
end

local function LightTheSky()
  local sun = Engine.SceneObject.New("sun")
  sun.transform.eulerAngles = Vector3.New(45, 35, 0)
  sun:AddComponent(Engine.Light).intensity = 0.8

  local haze = Color.New(0.68, 0.8, 0.92, 1)
  Telvar.GameWorld.Instance.mainCamera.backgroundColor = haze
  local settings = Engine.RenderSettings
  settings.fog, settings.fogColor, settings.fogStart, settings.fogEnd = true, haze, 30, 110
end

return function(village)
  LightTheSky()
  BuildGround()
  for _, house in ipairs(village.houses) do BuildHouse(house) end
  for _, spot in ipairs(village.trees) do PlantTree(unpack(spot)) end
end
