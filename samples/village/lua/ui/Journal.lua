-- The panel: a menu at its left, and one of ui/Pages.lua at its right.

local Assets = require "Assets"
local Pages = require "ui.Pages"
local Widgets = require "ui.Widgets"

local PAGES = { "story", "chat", "invite", "picture", "language" }
local Journal = {}
local journal -- The panel, once it has been opened.

local function AddMenu(panel, Show)
  for i, page in ipairs(PAGES) do
    Widgets.Button(Widgets.Node(panel, 20, 40 - i * 60, 160, 52), page, function() Show(page) end, Widgets.WOOD)
  end
end

local function Open(screen, account)
  local panel = Widgets.Node(screen, -24, -92, 590, 500, Widgets.TOP_RIGHT)
  Widgets.Plate(panel, Widgets.PAPER)
  local sheet = Widgets.Node(panel, 200, -20, 370, 460)

  local function Show(page)
    Widgets.Empty(sheet)
    Widgets.Text(Widgets.Node(sheet, 4, 0, 360, 52), 32, Engine.TextAlignment.MiddleLeft, page)
    Pages[page](Widgets.Node(sheet, 0, -60, 370, 400), account)
  end
  AddMenu(panel, Show)
  Show("story")
  return panel.sceneObject
end

function Journal.AddButton(account)
  local screen = Widgets.Screen("journal")
  Widgets.Button(Widgets.Node(screen, -24, -24, 160, 56, Widgets.TOP_RIGHT), "journal", function()
    Assets.PlaySound("chime")
    if journal then journal:SetActive(not journal.active) else journal = Open(screen, account) end
  end)
end

function Journal.IsOpen() return journal ~= nil and journal.active end

return Journal
