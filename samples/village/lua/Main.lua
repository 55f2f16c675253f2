-- The entry script, and the whole game in outline. Telvar runs it once the logo is on the screen.

local Journal = require "ui.Journal"
local Play = require "Play"
local Title = require "Title"
local Village = require "Village"
local Widgets = require "ui.Widgets"

-- A coroutine can wait, for frames or for seconds, so the steps simply follow each other.
coroutine.start(function()
  local logo = Engine.SceneObject.Find("UI/Canvas/logo")
  Village.Load()
  coroutine.wait(0.5)

  Title.ShowStage()
  Widgets.FadeAway(logo)
  local account = Title.LogIn()
  local hero = Title.ChooseHero(account)
  print(account .. " enters as the " .. hero .. ".")

  Play.Begin(account, hero)
  Journal.AddButton(account)
end)
