-- The binding runtime's base script: the beats, script coroutines and the value types.
-- It runs in every new state, before Main.lua.

local addTraceback, reportUncaught = ...

local type, setmetatable, getmetatable, xpcall = type, setmetatable, getmetatable, xpcall
local sqrt, min, max = math.sqrt, math.min, math.max

---------------------------------------------------------------------------------------------------
-- Beats: beat:Add(f [, self]) and beat:Remove(f [, self]).

local function NewBeat()
  local beat = {}
  local listeners = {} -- Replaced, never changed, so that a listener may add and remove others.
  local current, first, second

  -- xpcall passes no arguments, and a closure for each call would be garbage in every frame.
  local function CallCurrent()
    local listener = current
    if listener.self ~= nil then
      listener.call(listener.self, first, second)
    else
      listener.call(first, second)
    end
  end

  -- Calls `call` at each beat, with `owner` first when there is one.
  ---@param call function
  ---@param owner? table
  function beat:Add(call, owner)
    if type(call) ~= "function" then
      error("bad argument #1 to 'Add' (function expected, got " .. type(call) .. ")", 2)
    end
    local longer = {}
    for i, listener in ipairs(listeners) do longer[i] = listener end
    longer[#longer + 1] = { call = call, self = owner }
    listeners = longer
  end

  -- Stops calling what Add was given; a listener removed during a beat is not called in it.
  ---@param call function
  ---@param owner? table
  function beat:Remove(call, owner)
    local others = {}
    for _, listener in ipairs(listeners) do
      if listener.call == call and listener.self == owner then
        listener.removed = true
      else
        others[#others + 1] = listener
      end
    end
    listeners = others
  end

  -- Calls every listener with the beat's values; the host does this.
  ---@param a? number
  ---@param b? number
  function beat.Raise(a, b)
    local these = listeners
    for i = 1, #these do
      if not these[i].removed then
        current, first, second = these[i], a, b
        local ok, message = xpcall(CallCurrent, addTraceback)
        if not ok then reportUncaught(message) end
      end
    end
    current = nil
  end

  return beat
end

UpdateBeat = NewBeat()      -- (deltaTime, unscaledDeltaTime)
LateUpdateBeat = NewBeat()
FixedUpdateBeat = NewBeat() -- (fixedDeltaTime)

---------------------------------------------------------------------------------------------------
-- Coroutines: coroutine.start(f, ...) and .stop(co); inside one, .wait(seconds), .step([frames])
-- and .endOfFrame().

local after, runner = coroutine.after, coroutine.runner
coroutine.after, coroutine.runner = nil, nil

local stopped = setmetatable({}, { __mode = "k" })

local function Resume(co, ...)
  if stopped[co] then return end
  local ok, message = coroutine.resume(co, ...)
  if not ok then reportUncaught(debug.traceback(co, tostring(message))) end
end

local function Wait(unit, amount)
  local co = coroutine.running()
  if not co then error("only a coroutine can wait: use coroutine.start", 3) end
  after(runner, unit, amount, function() Resume(co) end)
  coroutine.yield()
end

-- Runs `body` with the values as a coroutine that may wait, up to its first wait.
---@param body function
---@return thread
function coroutine.start(body, ...)
  local co = coroutine.create(body)
  Resume(co, ...)
  return co
end

-- The coroutine is not resumed again.
---@param co thread
function coroutine.stop(co) stopped[co] = true end

-- Waits that many seconds of game time.
---@param seconds number
function coroutine.wait(seconds) Wait("seconds", seconds) end

-- Waits that many frames, 1 when none is given.
---@param frames? number
function coroutine.step(frames) Wait("frames", frames or 1) end

-- Waits for the end of this frame, after it has been drawn.
function coroutine.endOfFrame() Wait("endOfFrame", 0) end

---------------------------------------------------------------------------------------------------
-- Value types. The runtime has made their tables; an instance is a plain table of its numbers.

-- Gives a type what all of them have. The functions are compiled from one text for each list of
-- fields, since a loop over the fields would be several times slower.
local function DefineValueType(class, fields, constants)
  local function Each(pattern, separator)
    local parts = {}
    for field in fields:gmatch(".") do parts[#parts + 1] = pattern:gsub("@", field) end
    return table.concat(parts, separator or ", ")
  end
  local function Make(pattern) return "setmetatable({" .. Each("@ = " .. pattern) .. "}, T)" end

  assert(loadstring(table.concat({
    "local T, setmetatable, type, min, max = ...",
    -- A value of those numbers, 0 for each that is missing.
    "function T.New(" .. Each("@") .. ") return " .. Make("@ or 0") .. " end",
    -- A copy, which may be changed without changing `p`.
    "function T.Clone(p) return " .. Make("p.@") .. " end",
    -- The sum of the products of the numbers.
    "function T.Dot(p, q) return " .. Each("p.@ * q.@", " + ") .. " end",
    -- The products of the numbers, one by one.
    "function T.Scale(p, q) return " .. Make("p.@ * q.@") .. " end",
    -- From `p` at 0 to `q` at 1, with `t` clamped to 0..1.
    "function T.Lerp(p, q, t) t = min(max(t, 0), 1) return " .. Make("p.@ + (q.@ - p.@) * t") .. " end",
    "function T.__add(p, q) return " .. Make("p.@ + q.@") .. " end",
    "function T.__sub(p, q) return " .. Make("p.@ - q.@") .. " end",
    "function T.__unm(p) return " .. Make("-p.@") .. " end",
    "function T.__div(p, k) return " .. Make("p.@ / k") .. " end",
    "function T.__mul(p, k) if type(p) == 'number' then p, k = k, p end return " .. Make("p.@ * k") .. " end",
    "function T.__eq(p, q) return " .. Each("(p.@ - q.@) ^ 2", " + ") .. " < 1e-10 end",
    "function T.__tostring(p) return ('(" .. Each("%g") .. ")'):format(" .. Each("p.@") .. ") end",
  }, "\n"), "=value type"))(class, setmetatable, type, min, max)

  -- Properties are computed; constants are fresh each time, so that nobody can change them.
  local properties = {}
  function class.__index(value, key)
    local property = properties[key]
    if property then return property(value) end
    return rawget(class, key)
  end
  setmetatable(class, {
    __call = function(_, ...) return class.New(...) end,
    __index = function(_, key) return constants[key] and class.New(unpack(constants[key])) end,
  })
  return properties
end

local function DefineVector(class, fields, constants)
  local properties = DefineValueType(class, fields, constants)
  local Dot = class.Dot
  -- The length, squared.
  function properties.sqrMagnitude(v) return Dot(v, v) end
  -- The length.
  function properties.magnitude(v) return sqrt(Dot(v, v)) end
  -- Of length 1 in the same direction; zero for a vector too short to have one.
  function properties.normalized(v)
    local length = sqrt(Dot(v, v))
    return length > 1e-5 and v / length or class.New()
  end
  -- How far apart the points are.
  function class.Distance(a, b) return (a - b).magnitude end
  -- The angle between the directions, in degrees from 0 to 180.
  function class.Angle(a, b)
    return math.deg(math.acos(min(max(Dot(a.normalized, b.normalized), -1), 1)))
  end
  -- From `from` towards `to` by at most `most`, never past `to`.
  function class.MoveTowards(from, to, most)
    local way = to - from
    local length = way.magnitude
    return length <= max(most, 0) and class.Clone(to) or from + way * (most / length)
  end
end

DefineVector(Vector2, "xy", {
  zero = {}, one = { 1, 1 }, right = { 1, 0 }, left = { -1, 0 }, up = { 0, 1 }, down = { 0, -1 },
})
DefineVector(Vector3, "xyz", {
  zero = {}, one = { 1, 1, 1 }, right = { 1, 0, 0 }, left = { -1, 0, 0 }, up = { 0, 1, 0 },
  down = { 0, -1, 0 }, forward = { 0, 0, 1 }, back = { 0, 0, -1 },
})
DefineVector(Vector4, "xyzw", { zero = {}, one = { 1, 1, 1, 1 } })

-- At right angles to both, as long as the area that they span.
function Vector3.Cross(a, b)
  return Vector3.New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end

DefineValueType(Color, "rgba", {
  clear = { 0, 0, 0, 0 }, black = { 0, 0, 0 }, white = { 1, 1, 1 }, gray = { 0.5, 0.5, 0.5 },
  red = { 1, 0, 0 }, green = { 0, 1, 0 }, blue = { 0, 0, 1 }, yellow = { 1, 1, 0 },
})

-- A colour of those parts, 0 for each that is missing and an opaque alpha when it is.
function Color.New(r, g, b, a)
  return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color)
end

-- Euler, AngleAxis, LookRotation, FromToRotation and Slerp are the engine's own.
DefineValueType(Quaternion, "xyzw", { identity = { 0, 0, 0, 1 } }).eulerAngles = Quaternion.ToEulerAngles
Quaternion.Lerp = Quaternion.Slerp

-- The rotation that undoes `q`, which must be of length 1.
function Quaternion.Inverse(q) return Quaternion.New(-q.x, -q.y, -q.z, q.w) end

-- Rotates a vector, or applies `b` and then `a`.
function Quaternion.__mul(a, b)
  if getmetatable(b) ~= Quaternion then
    local twice = Vector3.Cross(a, b) * 2
    return b + twice * a.w + Vector3.Cross(a, twice)
  end
  return Quaternion.New(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                        a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                        a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z)
end
