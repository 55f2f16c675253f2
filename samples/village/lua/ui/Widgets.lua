-- The few kinds of things that the screens are made of. Node makes a rectangle; the others fill one.

local Words = require "Words"

local UI, Align = Engine.UI, Engine.TextAlignment
local Widgets = {
  INK = Color.New(0.24, 0.17, 0.13), PAPER = Color.New(0.98, 0.94, 0.85), SHADE = Color.New(0.92, 0.85, 0.71),
  ACCENT = Color.New(0.8, 0.35, 0.24), WOOD = Color.New(0.45, 0.31, 0.21),

  -- The points by which a node hangs in its parent.
  TOP_LEFT = Vector2.New(0, 1), TOP = Vector2.New(0.5, 1), TOP_RIGHT = Vector2.New(1, 1),
  CENTER = Vector2.New(0.5, 0.5), RIGHT = Vector2.New(1, 0.5),
  BOTTOM_LEFT = Vector2.New(0, 0), BOTTOM = Vector2.New(0.5, 0), BOTTOM_RIGHT = Vector2.New(1, 0),
}

local plate = Engine.Resources.Load("ui/plate", Engine.Sprite) -- assets/builtin/ui/plate.sprite

-- Screens are laid out for 1280 by 720, and grow and shrink with the window's height.
local scaler = Engine.SceneObject.Find("UI/Canvas"):GetComponent(UI.CanvasScaler)
scaler.scaleWithScreen, scaler.referenceResolution, scaler.match = true, Vector2.New(1280, 720), 1

function Widgets.Node(parent, x, y, width, height, anchor)
  local object = Engine.SceneObject.New("node")
  object.layer = parent.sceneObject.layer
  object.transform:SetParent(parent, false)
  local node = object:AddComponent(Engine.RectTransform)
  anchor = anchor or Widgets.TOP_LEFT
  node.anchorMin, node.anchorMax, node.pivot = anchor, anchor, anchor
  node.anchoredPosition, node.sizeDelta = Vector2.New(x, y), Vector2.New(width, height)
  return node
end

-- A node as large as its parent, less a margin at the left and right.
function Widgets.Fill(parent, margin)
  local node = Widgets.Node(parent, 0, 0, -2 * (margin or 0), 0, Widgets.CENTER)
  node.anchorMin, node.anchorMax = Vector2.zero, Vector2.one
  return node
end

-- Later screens lie in front of earlier ones.
function Widgets.Screen(name)
  local screen = Widgets.Fill(Telvar.GameWorld.Instance.uiLayer)
  screen.name = name
  return screen
end

function Widgets.Block(node, color)
  local image = node.sceneObject:AddComponent(UI.Image)
  image.color = color
  return image
end

-- A block with round corners.
function Widgets.Plate(node, color)
  local image = Widgets.Block(node, color)
  image.sprite, image.mode = plate, UI.ImageMode.Sliced
  return image
end

-- Dark text. What follows the alignment, if anything, is a key of Words and its arguments.
function Widgets.Text(node, size, alignment, ...)
  local text = node.sceneObject:AddComponent(UI.Text)
  text.fontSize, text.alignment, text.color, text.takesPointer = size, alignment, Widgets.INK, false
  if ... then Words.Show(text, ...) end
  return text
end

-- Light text with an outline, to be read against the scene.
function Widgets.Caption(node, size, ...)
  Widgets.Text(node, size, Align.MiddleCenter, ...).color = Widgets.PAPER
  local outline = node.sceneObject:AddComponent(Outline8)
  outline.effectColor, outline.effectDistance = Widgets.INK, Vector2.one * (1 + size / 50)
end

-- Text that appears letter by letter.
function Widgets.Typewriter(node, size, alignment, key)
  Widgets.Text(node, size, alignment).text = Words.Get(key)
  node.sceneObject:AddComponent(TypewriterEffect).charsPerSecond = 45
end

-- A plate with words on it.
function Widgets.Sign(node, key, color)
  Widgets.Plate(node, color)
  local label = Widgets.Text(Widgets.Fill(node), math.floor(10 + node.rect.height / 4), Align.MiddleCenter, key)
  label.color = color == Widgets.SHADE and Widgets.INK or Widgets.PAPER
end

function Widgets.Button(node, key, onClick, color)
  local face = Widgets.Fill(node) -- A MyButton swells about its centre, and would move the node's pivot there.
  Widgets.Sign(face, key, color or Widgets.ACCENT)
  local button = face.sceneObject:AddComponent(Telvar.MyButton)
  button.scale, button.clickAction = 1.04, onClick
  return button
end

function Widgets.Switch(node, key, isOn, onChange)
  Widgets.Plate(node, Widgets.SHADE)
  Widgets.Text(Widgets.Fill(node, 18), 22, Align.MiddleLeft, key)
  local box = Widgets.Node(node, -12, 0, 34, 34, Widgets.RIGHT)
  Widgets.Plate(box, Widgets.PAPER)
  local toggle = node.sceneObject:AddComponent(UI.Toggle)
  toggle.graphic = Widgets.Plate(Widgets.Node(box, 0, 0, 24, 24, Widgets.CENTER), Widgets.ACCENT)
  toggle.isOn = isOn
  toggle.onValueChanged:AddListener(onChange)
end

-- Clips what lies below the node to its rectangle.
function Widgets.Clip(node) node.sceneObject:AddComponent(UI.Mask) end

function Widgets.FadeAway(object)
  Common.UITween(object, "AlphaTo", 0, 0.5, "0"):OnComplete(function() Engine.Object.Destroy(object) end)
end

return Widgets
