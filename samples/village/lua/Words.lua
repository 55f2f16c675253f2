-- What the game says, in the player's language.
--
-- The script always loads "text/words". In Chinese, streaming/lan/village/zh/list has Telvar take
-- assets/lan/village/zh/text/words in its place.

local json = require "cjson"

local ARCHIVE = "text/words"
local Words = {}
local shown = {} -- For each text on the screen, how to write it again.

local function Load()
  local words = json.decode(Telvar.AssetBundleLoader.Down(ARCHIVE, Engine.TextAsset).text)
  ResourceMgr.Instance:UnloadResAndDepend(ARCHIVE, "", true) -- Or the next load would find this language.
  return words
end

local words = Load()

function Words.Get(key, ...) return words[key]:format(...) end

-- Has a UI text show these words, now and after a change of language.
function Words.Show(text, key, ...)
  shown[text] = { key, ... }
  text.text = Words.Get(key, ...)
end

-- Telvar remembers the choice for the next run.
function Words.SetLanguage(code)
  Telvar.LanMgr.SetCurrLan(code)
  words = Load()
  for text, said in pairs(shown) do
    if Engine.Object.IsAlive(text) then text.text = Words.Get(unpack(said)) else shown[text] = nil end
  end
  print("The village is now called " .. Words.Get("title") .. ".")
end

return Words
