-- An attack, and what it does to the straw dummy.

local Assets = require "Assets"

local REACH, DAMAGE = 2.2, 0.25
local Combat = {}

local function Hit(target)
  target.clips:Stop()
  target.clips:Play("wobble")
  target.sparks:Emit(24)
  Assets.PlaySound("strike")

  target.health = target.health > 0 and target.health - DAMAGE or 1 - DAMAGE -- Straw is soon mended.
  print(("The dummy is hit, and has %d%% left."):format(target.health * 100))
end

-- Gives an actor health, and has the blows that reach it count.
function Combat.AddTarget(target)
  target.health = 1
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
  coroutine.wait(attacker.clips:GetState("attack").length)
  attacker.clips:CrossFade("idle", 0.1)
end

return Combat
