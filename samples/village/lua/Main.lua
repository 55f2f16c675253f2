-- The entry script. Telvar runs it at start-up, and again after every restart.

local json = require "cjson"
local Villager = require "Villager"

local Prefs = Telvar.PlayerPrefs
local visit = Prefs.GetInt("visits", 0) + 1
Prefs.SetInt("visits", visit)
Prefs.Save()
print("Welcome to the village. This is your visit " .. visit .. ".")

local village = json.decode(Telvar.FileUtils.Instance:getStringFromFile("village.json"))

local places = {}
for name, spot in pairs(village.places) do
  places[name] = Vector3.New(spot[1], 0, spot[2])
end

for _, description in ipairs(village.villagers) do
  Villager.New(description, places)
end
