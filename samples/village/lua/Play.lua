-- The game proper: who is in the village, what a click does, and where the camera goes.

local Actor = require "Actor"
local Assets = require "Assets"
local Combat = require "Combat"
local Journal = require "ui.Journal"
local Speech = require "ui.Speech"
local Village = require "Village"

local GameWorld, Input = Telvar.GameWorld, Engine.Input
local world = GameWorld.Instance
local camera = world.mainCamera
local CAMERA_OFFSET = Vector3.New(0, 7.5, -12.5)
local CHARACTERS = Engine.Layers.Mask(Engine.Layers.Find("Character"))

local Play = {}
local hero, focus, marker
local others = {} -- By scene object. Each has `Meet`, for when the hero stands `beside` it.
local errand      -- The coroutine of the hero's walk, and of what he does at its end.

local function Populate()
  local function Add(look, x, z, yaw, Meet)
    local actor = Actor.New(look, x, z, yaw, look)
    others[actor.object], actor.Meet = actor, Meet
    actor.beside = Vector3.New(x < 0 and x + 1.6 or x - 1.6, 0, z - 0.5) -- Where the hero does not hide it.
    return actor
  end
  local function Talk(actor, words)
    actor:Face(hero.transform.position)
    hero:Face(actor.transform.position)
    Speech.Say(words)
  end

  Add("farmer", -4.2, 1.2, 150, function(farmer) Talk(farmer, "farmer_says") end)
  Add("keeper", 2.7, 11.3, 200, function(keeper)
    Talk(keeper, "keeper_says")
    Village.OpenGate()
  end)
  Combat.AddTarget(Add("dummy", -2.2, 19.8, 165, function(dummy) Combat.Attack(hero, dummy) end))
end

local function SendHero(goal, other)
  if errand then coroutine.stop(errand) end
  errand = coroutine.start(function()
    marker.transform.position = goal
    marker:SetActive(not other)
    local arrived = hero:WalkTo(goal)
    marker:SetActive(false)
    if not arrived then
      Speech.Say("gate_is_shut") -- Nothing else can bar the way to a walkable place.
    elseif other then
      other:Meet()
    end
  end)
end

local function OnClick(pixel)
  local ray = camera:ScreenPointToRay(pixel)
  local hit = Engine.Physics.Raycast(ray.origin, ray.direction, 60, CHARACTERS)
  local other = hit and others[hit.collider.sceneObject]
  if other then return SendHero(other.beside, other) end

  local spot = ray:At(-ray.origin.y / ray.direction.y) -- The walkable ground is level, at height 0.
  if uMap.CanMove(spot) then SendHero(spot) end
end

local function ReadPointer()
  if Input.WasButtonPressed(0) and not Engine.EventSystem.EventSystem.current:IsPointerOverObject() then
    OnClick(Input.pointerPosition)
  end
end

local function FollowHero()
  local aside = Journal.IsOpen() and Vector3.right * 5 or Vector3.zero -- It covers the right of the screen.
  focus = Vector3.Lerp(focus, hero.transform.position + aside, Engine.Time.deltaTime * 4)
  local shake = world.mShaking and world.mShakeOffset or Vector3.zero -- Telvar works it out; scripts apply it.
  camera.transform.position = focus + CAMERA_OFFSET + shake
  Village.CastShadowsAround(focus + Vector3.forward * 3)

  -- Name plates are placed by the size of the camera's picture, which changes with the window.
  GameWorld.ScreenTextureWidth, GameWorld.ScreenTextureHeight = Engine.Screen.width, Engine.Screen.height
end

function Play.Begin(account, look)
  hero = Actor.New(look, 1.6, -4, 180, "you", account)
  focus = hero.transform.position
  marker = Assets.Spawn("ring")
  marker:SetActive(false)
  Populate()
  Village.SwayGrassAround(hero.transform)
  world.uiFollowMaxDist = 30 -- Name plates show up to this far from the camera.

  camera.backgroundColor = Color.New(0.5, 0.7, 0.95) -- It looks down, so only the pond shows the sky.
  camera.fieldOfView, camera.farClip = 42, 100
  camera.transform.eulerAngles = Vector3.New(23, 0, 0)
  UpdateBeat:Add(ReadPointer)
  UpdateBeat:Add(FollowHero) -- Before the late steps, in which the plates follow.
  FollowHero()
  Speech.Say("hint")
end

return Play
