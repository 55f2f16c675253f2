-- The panel: a grouped menu at its left, and one of ui/Pages.lua at its right.

local Assets = require "Assets"
local Pages = require "ui.Pages"
local Widgets = require "ui.Widgets"

local GROUPS = {
  { "village", { "ledger", "story" } },
  { "friends", { "chat", "invite" } },
  { "settings", { "picture", "language" } },
}
local MENU_WIDTH, HEADER_HEIGHT, ITEM_HEIGHT = 160, 52, 48
local Journal = {}
local journal -- The panel, once it has been opened.

-- UIGroupMenu wants each group as a button named by its number, holding a window, holding the list of items.
local function AddGroup(menu, number, title, pages, Show)
  local header = Widgets.Node(menu, 0, 0, MENU_WIDTH, HEADER_HEIGHT)
  header.name = tostring(number)
  local window = Widgets.Node(header, 0, 0, MENU_WIDTH, 0)
  Widgets.Clip(window)
  local list = Widgets.Node(window, 0, 0, MENU_WIDTH, 0)
  for _, page in ipairs(pages) do
    local item = Widgets.Node(list, 0, 0, MENU_WIDTH - 16, ITEM_HEIGHT)
    Widgets.Button(Widgets.Node(item, 0, -6, MENU_WIDTH - 16, ITEM_HEIGHT - 6), page, function() Show(page) end, Widgets.SHADE)
  end
  Widgets.Sign(header, title, Widgets.WOOD)
  header.sceneObject:AddComponent(Engine.UI.Button)
end

local function AddMenu(panel, Show)
  local view = Widgets.Node(panel, 20, -20, MENU_WIDTH, 460)
  local node = Widgets.Node(view, 0, 0, MENU_WIDTH, 0)
  for i, group in ipairs(GROUPS) do AddGroup(node, i - 1, group[1], group[2], Show) end

  local menu = node.sceneObject:AddComponent(Telvar.UIGroupMenu)
  menu.cellSize, menu.spacing = Vector2.New(MENU_WIDTH, HEADER_HEIGHT), Vector2.New(0, 8)
  -- One group is open at a time, and the view is just as high as the menu then is: it never scrolls.
  menu.viewSize = Vector2.New(MENU_WIDTH, #GROUPS * (HEADER_HEIGHT + 8) - 8 + 2 * ITEM_HEIGHT)
  menu:SetStartOpenMenu(0)
end

local function Open(screen, account)
  local panel = Widgets.Node(screen, -24, -92, 590, 500, Widgets.TOP_RIGHT)
  Widgets.Plate(panel, Widgets.PAPER)
  local sheet = Widgets.Node(panel, 200, -20, 370, 460)

  local function Show(page)
    Common.ClearChild(sheet)
    Widgets.Text(Widgets.Node(sheet, 4, 0, 360, 52), 32, Engine.TextAlignment.MiddleLeft, page)
    Pages[page](Widgets.Node(sheet, 0, -60, 370, 400), account)
  end
  AddMenu(panel, Show)
  Show("ledger")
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
