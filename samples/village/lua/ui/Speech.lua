-- One line at the foot of the screen, for a few seconds.

local Widgets = require "ui.Widgets"
local Words = require "Words"

local screen = Widgets.Screen("speech")
local Speech = {}

function Speech.Say(key)
  Common.ClearChild(screen)
  local box = Widgets.Node(screen, 0, 24, 860, 60, Widgets.BOTTOM)
  Widgets.Plate(box, Widgets.PAPER).takesPointer = false
  Widgets.Typewriter(Widgets.Fill(box, 24), 23, Engine.TextAlignment.MiddleLeft, key)
  Common.UITween(box.sceneObject, "AlphaTo", 3.5, 0.4, "0")
  print(Words.Get(key))
end

return Speech
