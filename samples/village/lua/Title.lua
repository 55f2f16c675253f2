-- Before the game: the login and the choice of a hero, on assets/prefab/stage.prefab.

local json = require "cjson"
local Assets = require "Assets"
local Village = require "Village"
local Wait = require "Wait"
local Widgets = require "ui.Widgets"

local mainCamera = Telvar.GameWorld.Instance.mainCamera
local Title = {}
local stage

function Title.ShowStage()
  stage = Assets.Spawn("stage").transform -- It has a camera of its own.
  mainCamera.enabled = false
  Village.CastShadowsAround(stage.position)
end

-- Gives the player's account.
function Title.LogIn()
  local screen = Widgets.Screen("login")
  Widgets.Caption(Widgets.Node(screen, 0, -24, 900, 130, Widgets.TOP), 104, "title")
  Widgets.Caption(Widgets.Node(screen, 0, -138, 900, 40, Widgets.TOP), 28, "subtitle")
  local answer = Wait(function(done)
    -- On Android the activity answers, here with the account of game.json. Other platforms have no login.
    SDKInterface.Instance:AddLuaCallBack("OnLogin", done)
    Widgets.Button(Widgets.Node(screen, 0, 50, 260, 68, Widgets.BOTTOM), "log_in", function()
      if Engine.Application.platform == Engine.Platform.Android then
        SDKInterface.doLogin("{}")
      else
        done('{"account": "Guest"}')
      end
    end)
  end)
  Engine.Object.Destroy(screen.sceneObject)
  return json.decode(answer).account
end

-- The hero whom the selection effect stands under: the one that the camera has flown to.
local function ChosenHero()
  local mark = stage:Find("select_effect").position
  for _, hero in ipairs { "ranger", "knight", "mage" } do
    if Vector3.Distance(stage:Find("Heroes/" .. hero).position, mark) < 0.01 then return hero end
  end
end

-- Gives "knight", "ranger" or "mage". The stage's chooser does the choosing: it enlarges the hero under the
-- pointer, flies the camera to one that is clicked, and then shows the buttons named "back" and "enter". Back
-- flies the camera back; entering is ours.
function Title.ChooseHero(account)
  local screen = Widgets.Screen("choice")
  Widgets.Caption(Widgets.Node(screen, 0, -24, 1000, 60, Widgets.TOP), 38, "choose", account)

  local hero = Wait(function(done)
    local back = Widgets.Button(Widgets.Node(screen, 48, 40, 220, 68, Widgets.BOTTOM_LEFT), "back", nil, Widgets.WOOD)
    local enter = Widgets.Button(Widgets.Node(screen, -48, 40, 220, 68, Widgets.BOTTOM_RIGHT), "enter", function()
      done(ChosenHero())
    end)
    back.name, enter.name = "back", "enter" -- The chooser finds them by these names.
    stage:Find("Chooser").sceneObject.active = true -- It finds the buttons when it starts, and hides them.
  end)

  Engine.Object.Destroy(screen.sceneObject)
  Engine.Object.Destroy(stage.sceneObject)
  mainCamera.enabled = true
  return hero
end

return Title
