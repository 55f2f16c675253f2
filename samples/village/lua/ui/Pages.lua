-- The journal's pages. Each function fills a node of 370 by 400.

local Widgets = require "ui.Widgets"
local Words = require "Words"

local UI, Align, Node = Engine.UI, Engine.TextAlignment, Widgets.Node
local WIDTH = 370
local Pages = {}

-- Ten thousand lines, shown by eleven rows that are filled again as they scroll by.
function Pages.ledger(page)
  local ROW = 44
  Widgets.Block(page, Widgets.PAPER) -- To be dragged by.
  Widgets.Clip(page)
  page.sceneObject:AddComponent(UI.ScrollView).horizontal = false

  local content, rows = Node(page, 0, 0, WIDTH, 0, Widgets.TOP), {}
  for slot = 0, 10 do
    local row = Node(content, 0, 0, WIDTH, ROW - 4)
    Widgets.Plate(row, Widgets.SHADE)
    rows[slot] = { day = Widgets.Text(Widgets.Fill(row, 14), 20, Align.MiddleLeft),
                   sacks = Widgets.Text(Widgets.Fill(row, 14), 20, Align.MiddleRight) }
  end

  local list = content.sceneObject:AddComponent(Telvar.UIWrapContent)
  list.itemSize = ROW
  list.onInitializeItem = function(_, slot, line)
    Words.Show(rows[slot].day, "ledger_day", line + 1)
    Words.Show(rows[slot].sacks, "ledger_sacks", 2 + line * 37 % 23)
  end
  list:SetCount(10000)
end

function Pages.story(page)
  Widgets.Typewriter(Widgets.Fill(page, 4), 24, Align.UpperLeft, "story_text")
end

local rudeWords, chatLines = {}, {}
for word in Telvar.FileUtils.Instance:getStringFromFile("rude_words.txt"):gmatch("%S+") do
  table.insert(rudeWords, word)
end
Telvar.Utils.InitStringFilter(rudeWords)

function Pages.chat(page, account)
  local board = Node(page, 0, 0, WIDTH, 238)
  Widgets.Plate(board, Widgets.SHADE)
  Widgets.Clip(board)
  local log = Widgets.Text(Node(board, 0, 10, WIDTH - 28, 600, Widgets.BOTTOM), 20, Align.LowerLeft)
  log.text = table.concat(chatLines, "\n")

  local function Send(line)
    table.insert(chatLines, account .. ": " .. Telvar.Utils.StringFilter(line))
    if #chatLines > 9 then table.remove(chatLines, 1) end
    log.text = table.concat(chatLines, "\n")
    print(chatLines[#chatLines])
  end
  for i, phrase in ipairs { "chat_greeting", "chat_insult" } do
    Widgets.Button(Node(page, 0, -194 - i * 52, WIDTH, 46), phrase, function() Send(Words.Get(phrase)) end, Widgets.WOOD)
  end

  local box = Node(page, 0, -352, WIDTH, 48)
  Widgets.Plate(box, Color.white)
  local field = box.sceneObject:AddComponent(UI.InputField)
  field.textComponent = Widgets.Text(Widgets.Fill(box, 14), 20, Align.MiddleLeft)
  field.placeholder = Widgets.Text(Widgets.Fill(box, 14), 20, Align.MiddleLeft, "chat_prompt")
  field.placeholder.color, field.characterLimit = Color.gray, 60
  field.onSubmit:AddListener(function(line)
    if line ~= "" then Send(line) end
    field.text = ""
  end)
end

function Pages.invite(page, account)
  local code = Node(page, 0, -10, 300, 300, Widgets.TOP).sceneObject:AddComponent(UI.RawImage)
  Common.EncodeToTexture("Join " .. account .. " in Millbrook!", code)
  Widgets.Text(Node(page, 0, -330, WIDTH, 40), 22, Align.MiddleCenter, "invite_text")
end

-- An image effect is a component beside the camera, switched like any other.
local function AddEffect(name, class, settings)
  local effect = Telvar.GameWorld.Instance.mainCamera.sceneObject:AddComponent(class)
  effect.enabled = false
  for field, value in pairs(settings) do effect[field] = value end
  return { name = name, component = effect }
end

local Shader = Engine.Shader.Find
local effects = {
  AddEffect("depth", DepthofFieldPost,
            { shader = Shader("Post/DepthOfField"), blurShader = Shader("Post/Blur"), DepthNear = 0.16, DepthFar = 0.26 }),
  AddEffect("bloom", BloomPost,
            { bloomhighshader = Shader("Post/Bloom"), s_blurshader = Shader("Post/BloomBlur"), BloomRatio = 0.85,
              bloomintensity = 0.3 }),
  AddEffect("blur", BlurPost, { shader = Shader("Post/Blur"), BlurCount = 2 }),
  AddEffect("gray", GrayPost, { shader = Shader("Post/Gray") }),
}

function Pages.picture(page)
  for i, effect in ipairs(effects) do
    Widgets.Switch(Node(page, 0, (1 - i) * 64, WIDTH, 56), effect.name, effect.component.enabled, function(isOn)
      effect.component.enabled = isOn
      print(Words.Get(effect.name) .. (isOn and " is on." or " is off."))
    end)
  end
end

function Pages.language(page)
  local y = 0
  for code in Telvar.LanMgr.GetSupportLans():gmatch("[^|]+") do
    Widgets.Button(Node(page, 0, y, WIDTH, 56), code, function() Words.SetLanguage(code) end)
    y = y - 64
  end
end

return Pages
