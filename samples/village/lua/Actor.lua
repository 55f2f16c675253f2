-- Somebody in the village: a model with clips, and a name plate that follows it.

local Assets = require "Assets"
local Widgets = require "ui.Widgets"

local ClipAnimation = require "Engine.ClipAnimation"
local SPEED = 4.5 -- Metres a second.
local Actor = {}
Actor.__index = Actor

local plates = Widgets.Screen("plates")

-- `look` names a template of assets/prefab/people/. The rest are the words on its plate.
function Actor.New(look, x, z, yaw, ...)
  local object = Assets.Spawn("people/" .. look)
  local self = setmetatable({ object = object, transform = object.transform }, Actor)
  self.clips = object:GetComponent(ClipAnimation)
  self.transform.position, self.transform.eulerAngles = Vector3.New(x, 0, z), Vector3.New(0, yaw, 0)

  self.plate = Widgets.Node(plates, 0, 0, 200, 30, Widgets.CENTER)
  Widgets.Caption(Widgets.Fill(self.plate), 19, ...)
  local follower = self.plate.sceneObject:AddComponent(UIFollowModel)
  follower.target, follower.offset = self.transform, Vector3.New(0, 2.5, 0)
  return self
end

function Actor:DistanceTo(place) return Vector3.Distance(self.transform.position, place) end

function Actor:Face(place, amount)
  if self:DistanceTo(place) < 0.01 then return end
  local wanted = Quaternion.LookRotation(place - self.transform.position, Vector3.up)
  self.transform.rotation = Quaternion.Slerp(self.transform.rotation, wanted, amount or 1)
end

-- Waits until the actor has arrived. False when there is no way there.
function Actor:WalkTo(goal)
  local path = uMap.Pathing(self.transform.position, goal)
  if path then
    self.clips:CrossFade("walk", 0.15)
    for i = 0, path.Count - 1 do
      while self:DistanceTo(path[i]) > 0.01 do
        local seconds = Engine.Time.deltaTime
        self:Face(path[i], math.min(seconds * 12, 1))
        self.transform.position = Vector3.MoveTowards(self.transform.position, path[i], SPEED * seconds)
        coroutine.step()
      end
    end
  end
  self.clips:CrossFade("idle", 0.2)
  return path ~= nil
end

return Actor
