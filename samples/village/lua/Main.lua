-- The entry script. Telvar runs it at start-up, and again after every restart.

local json = require "cjson"
local BuildScenery = require "Scenery"
local Villager = require "Villager"

local Prefs = Telvar.PlayerPrefs
local visit = Prefs.GetInt("visits", 0) + 1
Prefs.SetInt("visits", visit)
Prefs.Save()
print("Welcome to the village. This is your visit " .. visit .. ".")

local village = json.decode(Telvar.FileUtils.Instance:getStringFromFile("village.json"))
BuildScenery(village)

local places = {}
for name, spot in pairs(village.places) do
  places[name] = Vector3.New(spot[1], 0, spot[2])
end

for _, description in ipairs(village.villagers) do
  Villager.New(description, places)
end

-- The camera swings slowly around the square.
local camera = Telvar.GameWorld.Instance.mainCamera.transform
LateUpdateBeat:Add(function()
  local angle = 0.6 * math.sin(Engine.Time.time / 4)
  camera.position = Vector3.New(17 * math.sin(angle), 7, 2 - 17 * math.cos(angle))
  camera:LookAt(Vector3.New(0, 1, 3))
end)
