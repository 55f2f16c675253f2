-- Calls every native function and accessor that scripts can reach with what a careless or hostile script
-- might pass, and notes each call that ends otherwise than by returning or by a script error. The test steps
-- frames between batches and checks the stack. `Surface`, which the test provides, tells what a class table
-- alone does not: the variables behind __index and __newindex, and the parameter types of each method.

local Surface = Surface
-- Kept, since a swept call may replace a global.
local pcall, pairs, ipairs, type, rawget, getmetatable, unpack, select =
    pcall, pairs, ipairs, type, rawget, getmetatable, unpack, select

-- Members that would quit the test's process, block it, start programs, delete files, or end the script
-- state under the sweep. Everything else is called.
local kLeftOut = {
  -- quit
  ['Engine.Application.Quit'] = true,
  ['SDKInterface.exit'] = true,
  ['WinInterface.OnApplicationQuit'] = true,
  -- block
  ['Runtime.Diagnostics.Process.WaitForExit'] = true,
  ['uActor.Sleep'] = true,
  -- start programs or pages
  ['Runtime.Diagnostics.Process.Start'] = true,
  ['Telvar.Utils.ExecuteProcess'] = true,
  ['SDKInterface.openWebPage'] = true,
  ['WinInterface.OpenBrowser'] = true,
  -- delete or move files
  ['Runtime.Files.File.Delete'] = true,
  ['Runtime.Files.File.Move'] = true,
  ['Runtime.Files.Directory.Delete'] = true,
  ['Runtime.Files.Directory.Move'] = true,
  ['Engine.Preferences.DeleteKey'] = true,
  ['Engine.Preferences.DeleteAll'] = true,
  ['Telvar.PlayerPrefs.DeleteKey'] = true,
  ['Telvar.PlayerPrefs.DeleteAll'] = true,
  ['Telvar.AutoUpdatePackager.RemoveFile'] = true,
  ['Telvar.AutoUpdatePackager.Download'] = true,  -- which first removes what an earlier download left
  ['Telvar.AutoUpdatePackager.DownloadV2'] = true,
  ['Telvar.Utils.RemoveFile'] = true,
  ['Telvar.Utils.DeleteFolder'] = true,
  ['Telvar.GameWorld.cleanPackDirectory'] = true,
  -- restart the script state, which would end the sweep with it
  ['Telvar.GameWorld.isRestart'] = true,
}

-- Functions whose first argument is always this one: a connection goes to this machine alone.
local kThisMachine = {value = '127.0.0.1', label = "'127.0.0.1'"}
local kFirstArgument = {
  ['netio.connect'] = kThisMachine,
  ['Telvar.GameWorld.startTcpConnect'] = kThisMachine,
}

-- Lua's own libraries are not the host's surface, nor is the sweep itself. The sockets of the editors reach
-- any host, and sleep: left out as a whole.
local kLibraries = {
  _G = true, string = true, table = true, math = true, os = true, io = true, debug = true, coroutine = true,
  package = true, Surface = true, Sweep = true, socket = true, ['socket.core'] = true, mime = true,
  ['mime.core'] = true,
}

-- The parts that the test runs apart, by the full names of classes and namespaces. "Rest" takes the others.
local kParts = {
  Engine = {'^Engine%.'},
  Telvar = {'^Telvar%.'},
  Namespaces = {
    '^Runtime%.', '^Motion%.', '^Script%.', '^Framework%.', '^Cutscene%.', '^Voice%.', '^UIEffects%.',
  },
}

local failures = {}
local function Fail(text)
  if #failures < 40 then failures[#failures + 1] = text end
end

--------------------------------------------------------------------------------------------------------------
-- Arguments

local function Value(value, label) return {value = value, label = label} end

-- A callback that destroys, at once, whatever it is given and the object whose method took it, and lets the
-- collector run: what re-entry may do to a caller that iterates or holds on.
local victim
local function Hostile(...)
  local destroy = Engine.Object.DestroyNow
  for i = 1, select('#', ...) do pcall(destroy, (select(i, ...))) end
  if victim then pcall(destroy, victim) end
  collectgarbage('step')
  return 0
end

local cyclic = {}
cyclic[1], cyclic.x = cyclic, cyclic

local kBad = {
  Value(nil, 'nil'), Value(0, '0'), Value(-1, '-1'), Value(math.huge, 'huge'), Value(-math.huge, '-huge'),
  Value(0 / 0, 'NaN'), Value(2 ^ 53, '2^53'), Value(-2 ^ 31 - 1, '-2^31-1'), Value(1e308, '1e308'),
  Value(0.5, '0.5'), Value(1e6, '1e6'),
  Value('x', "'x'"), Value('', "''"), Value('\255\254\0x', 'invalid UTF-8'), Value(true, 'true'),
  Value({}, '{}'),
  Value(cyclic, 'a table that holds itself'), Value({1, 'x', {}, false, 0 / 0}, 'a mixed sequence'),
  Value(function() end, 'function'), Value(function() error('thrown by a callback') end, 'a throwing function'),
  Value(Hostile, 'a destroying function'),
  Value(Engine.SceneObject, 'a class table'),
  Value(setmetatable({x = 'x', y = {}}, Vector3), 'a broken Vector3'),
  Value(Quaternion.New(0, 0, 0, 0), 'a zero Quaternion'),
}
-- Each value type with numbers that are not, or not finite.
for _, name in ipairs({'Vector2', 'Vector3', 'Vector4', 'Quaternion', 'Color'}) do
  local type_ = _G[name]
  kBad[#kBad + 1] = Value(type_.New(0 / 0, 0 / 0, 0 / 0, 0 / 0), 'a NaN ' .. name)
  kBad[#kBad + 1] = Value(type_.New(math.huge, -math.huge, 1e308, -1e308), 'an infinite ' .. name)
end
local stranger  -- a userdata of another class than the one being swept; see Strangers
local gone = {} -- handles of a destroyed object and of a finalised one; see MakeGone

local function BadValues()
  local values = {unpack(kBad)}
  values[#values + 1] = stranger
  for _, each in ipairs(gone) do values[#values + 1] = each end
  return values
end

-- An argument list, and how a failure names it.
local function List(values)
  local labels = {}
  for i, each in ipairs(values) do labels[i] = each.label end
  return {values = values, label = table.concat(labels, ', ')}
end

-- The list's values after those of `leading`, which may be nil: the object, a fixed first argument.
local function Arguments(list, leading)
  local out, n = {}, 0
  for _, values in ipairs({leading or {}, list.values}) do
    for _, each in ipairs(values) do
      n = n + 1
      out[n] = each.value
    end
  end
  return out, n
end

-- The parameters that the sweep fills, which are all but a fixed first argument.
local function Swept(overloads, fixed)
  if not fixed then return overloads end
  local swept = {}
  for i, types in ipairs(overloads) do swept[i] = {select(2, unpack(types))} end
  return swept
end

local function Leading(self, fixed)
  local leading = {}
  if self then leading[#leading + 1] = self end
  if fixed then leading[#leading + 1] = fixed end
  return leading
end

--------------------------------------------------------------------------------------------------------------
-- What the surface is

local classes = {}    -- class table -> its members as Surface.Members gives them, or false
local byName = {}     -- full name -> class table
local loose = {}      -- {owner, name, f}: native functions of namespaces, outside any class
local seenFunctions = {}

local function Describe(class)
  local members = classes[class]
  if members == nil then
    members = Surface.Members(class) or false
    classes[class] = members
    if members then byName[members.name] = class end
  end
  return members
end

-- A first-use class comes into being when a script first reads its name, and has a preload entry under its
-- full name till then: read each such name.
local function OpenFirstUse()
  for fullName in pairs(package.preload) do
    local owner = _G
    for name, dot in fullName:gmatch('([^.]+)(%.?)') do
      if type(owner) ~= 'table' then break end
      owner = owner[name]
      if dot == '' then break end
    end
  end
end

local function IsNative(f)
  return type(f) == 'function' and not pcall(string.dump, f)
end

local function Walk(table_, path, seen)
  if seen[table_] then return end
  seen[table_] = true
  local isClass = Describe(table_)
  for key, value in pairs(table_) do
    if type(key) == 'string' then
      local name = path == '' and key or path .. '.' .. key
      if type(value) == 'table' and not (path == '' and kLibraries[key]) then
        Walk(value, name, seen)
      elseif path ~= '' and not isClass and IsNative(value) and not seenFunctions[value] then
        seenFunctions[value] = true
        loose[#loose + 1] = {owner = path, name = key, f = value}
      end
    end
  end
  -- A namespace's metatable: how first-use classes come into being. Its functions also get the namespace.
  local meta = not isClass and path ~= '' and getmetatable(table_)
  if type(meta) == 'table' then
    for key, value in pairs(meta) do
      if type(key) == 'string' and IsNative(value) and not seenFunctions[value] then
        seenFunctions[value] = true
        loose[#loose + 1] = {owner = path, name = 'metatable.' .. key, f = value, self = Value(table_, path)}
      end
    end
  end
end

local function IsA(class, ancestor)
  while class do
    if class == ancestor then return true end
    class = classes[class] and classes[class].base
  end
  return false
end

local function ClassOf(value)
  if type(value) ~= 'userdata' then return nil end
  local meta = getmetatable(value)
  return meta and Describe(meta) and meta or nil
end

--------------------------------------------------------------------------------------------------------------
-- Objects to call on

local live = {}     -- class table -> a live object of it or of a class derived from it
local makers = {}   -- class table -> what makes a fresh one
local dead = {}     -- class table -> a destroyed one
local IsObjectAlive = Engine.Object.IsAlive

-- A handle that a script finalised by hand is no object at all.
local function IsAlive(value)
  local ok, alive = pcall(IsObjectAlive, value)
  return ok and alive
end

local function IsEngineObject(value)
  return ClassOf(value) ~= nil and IsA(ClassOf(value), Engine.Object)
end

local function Keep(value, maker)
  local class = ClassOf(value)
  while class do
    if live[class] == nil then
      live[class], makers[class] = value, maker
    end
    class = classes[class].base
  end
end

local function Made(maker, what)
  Surface.Doing('preparing ' .. (what or 'an object'))
  local ok, value = pcall(maker)
  if ok and ClassOf(value) then return value end
end

-- The value a parameter of that type would sensibly get.
local function Sensible(typeName)
  if typeName == 'number' or typeName == 'int64' or typeName == 'uint64' or typeName == 'any' then
    return Value(1, '1')
  elseif typeName == 'string' then return Value('x', "'x'")
  elseif typeName == 'boolean' then return Value(true, 'true')
  elseif typeName == 'table' then return Value({}, '{}')
  elseif typeName:sub(-2) == '[]' then
    local item = Sensible(typeName:sub(1, -3))
    return Value({item.value, item.value}, '{' .. item.label .. ', ' .. item.label .. '}')
  elseif typeName == 'class' then return Value(Engine.Transform, 'Engine.Transform')
  elseif typeName:match('^Vector%d$') or typeName == 'Quaternion' or typeName == 'Color' then
    return Value(_G[typeName].New(1, 1, 1, 1), typeName)
  end
  local class = byName[typeName]
  if class and classes[class].form == 'enum' then return Value(0, typeName .. ' 0') end
  if class then return Value(live[class], live[class] and 'a live ' .. typeName or 'nil for ' .. typeName) end
  return Value(function() end, 'function')  -- a delegate, or a function
end

local function SensibleList(types)
  local values = {}
  for i, each in ipairs(types) do values[i] = Sensible(each) end
  return List(values)
end

local function MakeByConstructor(class, members)
  local constructor = members.methods.New
  if not constructor then return end
  -- The fullest form first, and of equals one that takes items: a list should have some.
  local function Weight(types)
    local weight = #types * 2
    for _, each in ipairs(types) do
      if each:sub(-2) == '[]' then weight = weight + 1 end
    end
    return weight
  end
  local forms = {unpack(constructor.overloads)}
  table.sort(forms, function(a, b) return Weight(a) > Weight(b) end)
  for _, types in ipairs(forms) do
    local list = SensibleList(types)
    local arguments, count = Arguments(list)
    local maker = function() return class.New(unpack(arguments, 1, count)) end
    local value = Made(maker, members.name .. '.New')
    if value then return value, maker end
  end
end

local function MakeByComponent(class)
  if not IsA(class, Engine.Component) or class == Engine.Transform then return end
  local maker = function()
    return Engine.SceneObject.New('sweep ' .. classes[class].name):AddComponent(class)
  end
  local value = Made(maker)
  if value then return value, maker end
end

local function KeepScene(object)
  Keep(object)
  local ok, components = pcall(object.GetComponents, object, Engine.Component)
  if ok and components then
    for i = 0, components.Count - 1 do Keep(components[i]) end
  end
  local transform = object.transform
  for i = 0, transform.childCount - 1 do KeepScene(transform:GetChild(i).sceneObject) end
end

local function Owners()
  local owners = {}
  for class, members in pairs(classes) do
    if members then owners[#owners + 1] = class end
  end
  table.sort(owners, function(a, b) return classes[a].name < classes[b].name end)
  return owners
end

local function KeepWhatVariablesHold(static)
  for _, class in ipairs(Owners()) do
    local members = classes[class]
    local target = static and class or live[class]
    if target then
      for name, variable in pairs(members.variables) do
        if variable.static == static and variable.get and not kLeftOut[members.name .. '.' .. name] then
          Surface.Doing('preparing: reading ' .. members.name .. '.' .. name)
          local ok, value = pcall(function() return target[name] end)
          if ok then Keep(value, static and function() return class[name] end or nil) end
        end
      end
    end
  end
end

-- Calls each method once with sensible arguments, and keeps what it gives, with the call as its maker: the
-- only way to some objects, such as a running tween.
local function KeepWhatMethodsGive()
  for _, class in ipairs(Owners()) do
    local members = classes[class]
    local names = {}
    for name in pairs(members.methods) do names[#names + 1] = name end
    table.sort(names)
    for _, name in ipairs(names) do
      local method, f = members.methods[name], rawget(class, name)
      local self = not method.static and live[class]
      if not kLeftOut[members.name .. '.' .. name] and IsNative(f) and (method.static or self) then
        for _, types in ipairs(method.overloads) do
          local fixed = kFirstArgument[members.name .. '.' .. name]
          local list = SensibleList(Swept({types}, fixed)[1])
          local arguments, count = Arguments(list, Leading(self and Value(self, ''), fixed))
          local maker = function() return f(unpack(arguments, 1, count)) end
          Surface.Doing('preparing: calling ' .. members.name .. '.' .. name)
          local results = {pcall(maker)}
          for i = 2, #results do Keep(results[i], i == 2 and maker or nil) end
        end
      end
    end
  end
end

-- A destroyed engine object, or a disposed component of the runtime.
local function MakeDead()
  for class in pairs(classes) do
    local isObject, isDisposable = IsA(class, Engine.Object), IsA(class, Runtime.Components.Component)
    if classes[class] and makers[class] and (isObject or isDisposable) then
      local doomed = Made(makers[class])
      if doomed and ClassOf(doomed) and IsA(ClassOf(doomed), class) then
        if isDisposable then
          pcall(doomed.Dispose, doomed)
        else
          pcall(Engine.Object.Destroy, IsA(class, Engine.Component) and doomed.sceneObject or doomed)
        end
        dead[class] = doomed
      end
    end
  end
end

-- Arguments that once were objects.
local function MakeGone()
  local destroyed = Engine.SceneObject.New('destroyed')
  Engine.Object.Destroy(destroyed)
  local finalised = Engine.SceneObject.New('finalised')
  rawget(Engine.SceneObject, '__gc')(finalised)
  gone = {Value(destroyed, 'a destroyed SceneObject'), Value(finalised, 'a finalised handle')}
end

local strangers = {}

-- A userdata of another class than `class`: an engine object, or a plain one for the engine's own classes.
local function Strangers(class)
  if not strangers.object or not IsAlive(strangers.object) then
    strangers.object = Engine.SceneObject.New('stranger')
  end
  strangers.plain = strangers.plain or Runtime.Diagnostics.Stopwatch.New()
  local object = ClassOf(strangers.object)
  stranger = class and IsA(object, class) and Value(strangers.plain, 'a Stopwatch')
      or Value(strangers.object, 'a SceneObject')
end

--------------------------------------------------------------------------------------------------------------
-- Calls

local function Try(what, f, ...)
  Surface.Doing(what)
  local ok, problem = pcall(f, ...)
  if not ok and (type(problem) ~= 'string' or problem == '') then
    Fail(what .. ': raised ' .. type(problem) .. ' ' .. tostring(problem))
  end
end

local function Call(what, f, list, leading)
  leading = leading or {}
  local arguments, n = Arguments(list, leading)
  victim = leading[1] and leading[1].value
  local labels = {}
  for i, each in ipairs(leading) do labels[i] = each.label end
  if list.label ~= '' then labels[#labels + 1] = list.label end
  Try(what .. '(' .. table.concat(labels, ', ') .. ')', f, unpack(arguments, 1, n))
end

-- No arguments, each bad value alone, then for each form: every parameter the same bad value, and sensible
-- values with one bad value in each place.
local function ArgumentLists(overloads)
  local lists, seen = {}, {}
  local function Add(list)
    if not seen[list.label] then
      seen[list.label] = true
      lists[#lists + 1] = list
    end
  end
  local bad = BadValues()
  Add(List({}))
  for _, each in ipairs(bad) do Add(List({each})) end
  for _, types in ipairs(overloads) do
    local count = #types
    if count > 1 then
      for _, each in ipairs(bad) do
        local values = {}
        for i = 1, count do values[i] = each end
        Add(List(values))
      end
    end
    local sensible = SensibleList(types)
    Add(sensible)
    for place = 1, count do
      local class = byName[types[place]]
      local wrong = {unpack(bad)}
      if dead[class] then wrong[#wrong + 1] = Value(dead[class], 'a destroyed ' .. types[place]) end
      for _, each in ipairs(wrong) do
        local values = {unpack(sensible.values)}
        values[place] = each
        Add(List(values))
      end
    end
  end
  return lists
end

local kUnknownForms = {{'any'}, {'any', 'any'}, {'any', 'any', 'any'}}

-- Each member meets an object as its maker makes it, not as the members before left it: a list with its
-- items, say. One that was found rather than made serves as it is.
local made = {}  -- engine objects that Fresh made, destroyed once the frames after their batch have run

local function Fresh(class)
  local object = makers[class] and Made(makers[class])
  if not (object and IsA(ClassOf(object), class)) then return live[class] end
  if IsEngineObject(object) then
    made[#made + 1] = IsA(ClassOf(object), Engine.Component) and object.sceneObject or object
  end
  return object
end

local function DestroyMade()
  for _, object in ipairs(made) do pcall(Engine.Object.Destroy, object) end
  made = {}
end

-- No object (the arguments alone), the class table itself, a live object and a destroyed one.
local function Selves(class, members)
  local selves = {false, Value(class, 'the class ' .. members.name)}
  local object = Fresh(class)
  if object then selves[#selves + 1] = Value(object, 'a live ' .. members.name) end
  if dead[class] then selves[#selves + 1] = Value(dead[class], 'a destroyed ' .. members.name) end
  return selves
end

local function SweepMethod(class, members, name, method)
  local what = members.name .. (method.static and '.' or ':') .. name
  local f = rawget(class, name)
  if not IsNative(f) then return end
  local fixed = kFirstArgument[members.name .. '.' .. name]
  local lists = ArgumentLists(Swept(method.overloads, fixed))
  for _, self in ipairs(method.static and {false} or Selves(class, members)) do
    for _, list in ipairs(lists) do Call(what, f, list, Leading(self, fixed)) end
  end
end

-- Each variable keeps one of the bad values that it took while the frames after its batch run, since some
-- values do harm only when they are used; the next batch puts the old values back.
local restores, junkTaken = {}, 0

local function LeaveJunk(what, object, name, values)
  junkTaken = junkTaken + 1
  local junk = values[junkTaken % #values + 1]
  Try(what .. ' = ' .. junk.label .. ', left for the frames', function() object[name] = junk.value end)
end

local function Restore()
  for i = #restores, 1, -1 do pcall(restores[i]) end
  restores = {}
end

local function SweepVariable(class, members, name, variable)
  local what = members.name .. '.' .. name
  local values = BadValues()
  values[#values + 1] = variable.set and Sensible(variable.set) or Value(1, '1')
  local targets = {}
  if variable.static then
    targets[1] = Value(class, members.name)
  else
    for _, self in ipairs(Selves(class, members)) do
      if self then targets[#targets + 1] = self end
    end
  end
  for _, target in ipairs(targets) do
    local object = target.value
    local kept, original = pcall(function() return object[name] end)
    Try(what .. ' of ' .. target.label, function() return object[name] end)
    for _, value in ipairs(values) do
      Try(what .. ' = ' .. value.label .. ' on ' .. target.label, function() object[name] = value.value end)
    end
    LeaveJunk(what .. ' on ' .. target.label, object, name, values)
    if kept then restores[#restores + 1] = function() object[name] = original end end
  end
  -- The accessors themselves, which scripts can reach in the class table, on what is not an object.
  if not variable.static then
    local index, newIndex = rawget(class, '__index'), rawget(class, '__newindex')
    for _, self in ipairs(values) do
      Try(what .. ' read by __index of ' .. self.label, index, self.value, name)
      Try(what .. ' written by __newindex of ' .. self.label, newIndex, self.value, name, values[#values].value)
    end
  end
end

-- Native functions of a class table that are not its methods, and those of its metatable: the metamethods.
-- __gc goes last and on a fresh object, since it ends the handle it is given.
local function SweepRaw(class, members)
  local found = {}
  for key, f in pairs(class) do
    if type(key) == 'string' and IsNative(f) and not members.methods[key] and key ~= '__gc' then
      found[#found + 1] = {members.name .. '.' .. key, f}
    end
  end
  for key, f in pairs(getmetatable(class) or {}) do
    if type(key) == 'string' and IsNative(f) then found[#found + 1] = {members.name .. ' meta.' .. key, f} end
  end
  table.sort(found, function(a, b) return a[1] < b[1] end)
  local lists = ArgumentLists(kUnknownForms)
  for _, each in ipairs(found) do
    for _, self in ipairs(Selves(class, members)) do
      for _, list in ipairs(lists) do Call(each[1], each[2], list, Leading(self)) end
    end
  end
  local finalise = rawget(class, '__gc')
  if IsNative(finalise) then
    for _, list in ipairs(lists) do Call(members.name .. '.__gc', finalise, list) end
    local doomed = makers[class] and Made(makers[class])
    if doomed then Try(members.name .. '.__gc(a fresh ' .. members.name .. ')', finalise, doomed) end
    if dead[class] then
      Try(members.name .. '.__gc(a destroyed ' .. members.name .. ')', finalise, dead[class])
    end
  end
end

local function SweepClass(class)
  local members = classes[class]
  Strangers(class)
  local names = {}
  for name in pairs(members.methods) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    if not kLeftOut[members.name .. '.' .. name] then
      SweepMethod(class, members, name, members.methods[name])
    end
  end
  names = {}
  for name in pairs(members.variables) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    if not kLeftOut[members.name .. '.' .. name] then
      SweepVariable(class, members, name, members.variables[name])
    end
  end
  SweepRaw(class, members)
end

local function SweepLoose(owner, functions)
  Strangers(nil)
  local lists = ArgumentLists(kUnknownForms)
  for _, each in ipairs(functions) do
    local what = owner .. '.' .. each.name
    if not kLeftOut[what] then
      for _, list in ipairs(lists) do
        Call(what, each.f, list, Leading(nil, kFirstArgument[what]))
        if each.self then Call(what, each.f, list, {each.self}) end
      end
    end
  end
end

-- The native functions of an object that is not of a registered class: what its metatable holds, and what
-- the table that its __index names holds.
local function ForeignMethods(object)
  local found, meta = {}, getmetatable(object)
  local index = rawget(meta, '__index')
  for _, holder in ipairs({meta, type(index) == 'table' and index or nil}) do
    for key, f in pairs(holder) do
      if type(key) == 'string' and IsNative(f) then found[#found + 1] = {key, f} end
    end
  end
  table.sort(found, function(a, b) return a[1] < b[1] end)
  return found
end

local function SweepForeign(owner, object)
  Strangers(nil)
  local lists = ArgumentLists(kUnknownForms)
  local self = Value(object, 'a ' .. owner)
  for _, each in ipairs(ForeignMethods(object)) do
    for _, list in ipairs(lists) do
      Call(owner .. ':' .. each[1], each[2], list)
      Call(owner .. ':' .. each[1], each[2], list, {self})
    end
  end
end

-- Every kind of component on one object and on its child, which the frames after then run together: a
-- component that makes the transform a rectangle, or that needs another beside it, meets all the others.
local function SweepCrowd()
  local crowd = Engine.SceneObject.New('crowd')
  local child = Engine.SceneObject.New('crowd child')
  child.transform.parent = crowd.transform
  made[#made + 1] = crowd
  for _, class in ipairs(Owners()) do
    if IsA(class, Engine.Component) then
      for _, object in ipairs({crowd, child}) do
        Try(object.name .. ':AddComponent(' .. classes[class].name .. ')', object.AddComponent, object, class)
      end
    end
  end
  -- The child loses them again, at once, those that others need among them.
  local ok, components = pcall(child.GetComponents, child, Engine.Component)
  for i = ok and components.Count - 1 or -1, 0, -1 do
    Try('DestroyNow(the component ' .. i .. ' of the crowd child)', Engine.Object.DestroyNow, components[i])
  end
end

--------------------------------------------------------------------------------------------------------------
-- The batches, one a class or a namespace's loose functions, which the test runs with frames in between.

local function InPart(name, part)
  local function Matches(patterns)
    for _, pattern in ipairs(patterns) do
      if name:match(pattern) then return true end
    end
    return false
  end
  if kParts[part] then return Matches(kParts[part]) end
  for _, patterns in pairs(kParts) do
    if Matches(patterns) then return false end
  end
  return true
end

local batches, next = {}, 1

Sweep = {}

-- Finds the surface and makes objects to call on. The test then runs frames, so that what was destroyed is
-- dead, and calls Begin.
-- What the loose functions give, called with sensible arguments, that is neither a class's object nor Lua's.
local foreign = {}

local function KeepWhatLooseFunctionsGive()
  local seenMeta = {}
  for _, each in ipairs(loose) do
    local what = each.owner .. '.' .. each.name
    for _, types in ipairs(kLeftOut[what] and {} or kUnknownForms) do
      local arguments, count = Arguments(SensibleList(types), Leading(nil, kFirstArgument[what]))
      Surface.Doing('preparing: calling ' .. what)
      local results = {pcall(each.f, unpack(arguments, 1, count))}
      for i = 2, #results do
        local value = results[i]
        local meta = type(value) == 'userdata' and not ClassOf(value) and getmetatable(value)
        if type(meta) == 'table' and not seenMeta[meta] then
          seenMeta[meta] = true
          foreign[#foreign + 1] = {owner = what .. ' result', value = value}
        end
      end
    end
  end
end

-- Modules that scripts `require`, beside what the global table holds.
local function WalkModules(seen)
  for name in pairs(package.preload) do
    if not kLibraries[name] then pcall(require, name) end
  end
  for name, module in pairs(package.loaded) do
    if type(module) == 'table' and not kLibraries[name] then Walk(module, name, seen) end
  end
end

function Sweep.Prepare()
  OpenFirstUse()
  local seen = {}
  Walk(_G, '', seen)
  WalkModules(seen)
  for _, class in ipairs(Surface.Classes()) do Describe(class) end
  Strangers(nil)
  -- Objects that can be made again come first, so that a batch which destroys one does not spoil the next.
  for _, class in ipairs(Owners()) do
    if classes[class].form == 'class' then
      local object, maker = MakeByComponent(class)
      if not object then object, maker = MakeByConstructor(class, classes[class]) end
      if object then Keep(object, maker) end
    end
  end
  KeepWhatVariablesHold(true)
  for _, each in pairs(found or {}) do Keep(each) end  -- what the game loaded for the sweep
  local scenes = Engine.Scenes.SceneManager.loadedScenes
  for i = 0, scenes.Count - 1 do
    local roots = scenes[i].roots
    for j = 0, roots.Count - 1 do KeepScene(roots[j]) end
  end
  KeepWhatVariablesHold(false)
  KeepWhatMethodsGive()
  KeepWhatLooseFunctionsGive()
  KeepWhatVariablesHold(false)
  MakeDead()
  MakeGone()
end

function Sweep.Begin(part)
  for class, members in pairs(classes) do
    if members and dead[class] and IsA(class, Engine.Object) and IsAlive(dead[class]) then dead[class] = nil end
    if members and InPart(members.name, part) then
      batches[#batches + 1] = {members.name, function() SweepClass(class) end}
    end
  end
  local byOwner = {}
  for _, each in ipairs(loose) do
    if InPart(each.owner .. '.', part) then
      byOwner[each.owner] = byOwner[each.owner] or {}
      table.insert(byOwner[each.owner], each)
    end
  end
  for owner, functions in pairs(byOwner) do
    batches[#batches + 1] = {owner, function() SweepLoose(owner, functions) end}
  end
  if InPart('Engine.SceneObject', part) then
    batches[#batches + 1] = {'Engine.SceneObject with every component', SweepCrowd}
  end
  for _, each in ipairs(foreign) do
    if InPart(each.owner, part) then
      batches[#batches + 1] = {each.owner, function() SweepForeign(each.owner, each.value) end}
    end
  end
  table.sort(batches, function(a, b) return a[1] < b[1] end)
  return #batches
end

-- Runs the next batch, and gives its name; nil when all have run.
function Sweep.Next()
  local batch = batches[next]
  if not batch then return nil end
  next = next + 1
  Restore()
  DestroyMade()
  batch[2]()
  collectgarbage()  -- so that the frames after it run the finalisers of what it made
  return batch[1]
end

function Sweep.Failures()
  local text = table.concat(failures, '\n')
  failures = {}
  return text
end
