-- An attack, and what it does to the straw dummy.

local Assets = require "Assets"
local Widgets = require "ui.Widgets"

local REACH, DAMAGE = 2.2, 0.25
local Combat = {}

Common.LoadWeaponAnimData("tracks/attack.dat", "attack") -- The blade's way through the clip, for its trail.
Telvar.GameWorld.Instance.hitColor = Color.New(1, 0.45, 0.3)

local function Hit(target)
  Common.HitSupport(target.object, true)          -- The flash.
  Common.InitCameraShake(300, 0, true, 1, 2, 1.2) -- Milliseconds, axis, both ways, priority, swings, size.
  target.clips:Stop()
  target.clips:Play("wobble")
  target.sparks:Emit(24)
  Assets.PlaySound("strike")

  target.health = target.health > 0 and target.health - DAMAGE or 1 - DAMAGE -- Straw is soon mended.
  target.bar.anchorMax = Vector2.New(target.health, 1)
  print(("The dummy is hit, and has %d%% left."):format(target.health * 100))
end

-- Gives an actor health, and has the blows that reach it count.
function Combat.AddTarget(target)
  local frame = Widgets.Node(target.plate, 0, -20, 80, 8, Widgets.CENTER)
  Widgets.Block(frame, Widgets.INK)
  target.health, target.bar = 1, Widgets.Fill(frame)
  Widgets.Block(target.bar, Widgets.ACCENT)
  target.sparks = Assets.Spawn("sparks", target.transform):GetComponent(Engine.ParticleSystem)

  -- Telvar calls this for the events in a clip, with the event's text and who plays the clip.
  GlobalFunc = { CallBackEntry = function(event, attacker)
    if event == "strike" and target:DistanceTo(attacker.position) < REACH then Hit(target) end
  end }
end

-- Waits until the blow is over.
function Combat.Attack(attacker, target)
  attacker:Face(target.transform.position)
  attacker.clips:Play("attack")
  Common.PlayAnim(attacker.object, "attack")
  coroutine.wait(attacker.clips:GetState("attack").length)
  attacker.clips:CrossFade("idle", 0.1)
end

return Combat
