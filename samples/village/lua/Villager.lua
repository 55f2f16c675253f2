-- Somebody who walks a round of places, and rests a while at each.

local Shape = require "Shape"

local Villager = {}
Villager.__index = Villager

local REST_SECONDS = 1.5
local SKIN = { 0.95, 0.78, 0.62 }

function Villager.New(description, places)
  local self = setmetatable({ name = description.name, speed = description.speed }, Villager)
  self.transform = Engine.SceneObject.New(self.name).transform
  self.transform.position = places[description.round[1]]
  Shape("Capsule", { 0, 0.65, 0 }, { 0.65, 0.65, 0.65 }, description.coat, self.transform)
  Shape("Sphere", { 0, 1.5, 0 }, { 0.5, 0.5, 0.5 }, SKIN, self.transform)
  coroutine.start(self.WalkRound, self, description.round, places)
  return self
end

function Villager:WalkRound(round, places)
  local stop = 1
  while true do
    stop = stop % #round + 1
    self:WalkTo(places[round[stop]])
    print(self.name .. " reaches the " .. round[stop] .. ".")
    coroutine.wait(REST_SECONDS)
  end
end

function Villager:WalkTo(target)
  local start = self.transform.position
  local seconds = Vector3.Distance(start, target) / self.speed
  local walked = 0
  self.transform:LookAt(target)
  while walked < seconds do
    coroutine.step()
    walked = walked + Engine.Time.deltaTime
    self.transform.position = Vector3.Lerp(start, target, walked / seconds)
  end
end

return Villager
