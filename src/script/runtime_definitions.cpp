/*
 * Describes, as annotated Lua declarations, what the base script adds to a state. DescribeRuntime
 * takes a snapshot of the globals, lets the caller start the script, then hands the source, the
 * snapshot and two lists from C++ to a Lua chunk that compares the globals with the snapshot. That
 * chunk finds types by running the value types' functions on sample arguments, and takes comments
 * from the source. Run executes both chunks and turns their errors into ScriptError. The order
 * matters, since a function already there at the snapshot is not reported.
 */
#include "script/runtime_definitions.h"

#include <lua.hpp>

#include "base/error.h"
#include "script/class_registry.h"
#include "script/file_loader.h"
#include "script/stack.h"
#include "script/state.h"

namespace Telvar::script {
namespace {

/// The keys of every global, and of every global table, before the base script runs.
constexpr char kSnapshot[] = R"lua(
local before = {}
for name, value in pairs(_G) do
  local keys = {}
  if type(value) == "table" then for key in pairs(value) do keys[key] = true end end
  before[name] = keys
end
return before
)lua";

/// Given the script's source, the snapshot, the full names of the functions that the registrations stored and
/// the value types' names, gives { classes = { [name] = lines }, functions = text }.
constexpr char kDescribe[] = R"lua(
local source, before, registered, valueTypes = ...
local lines = {}
for line in (source .. "\n"):gmatch("([^\n]*)\n") do lines[#lines + 1] = line end

-- The comment lines right above line n (annotations apart), or else the comment that ends line n.
local function CommentAt(n)
  local words, annotations = {}, {}
  if not n or not lines[n] then return nil, annotations end
  for i = n - 1, 1, -1 do
    local line = lines[i]
    if not line:match("^%s*%-%-") or line:match("^%s*%-%-%-%-") then break end
    if line:match("^%s*%-%-%-@") then
      table.insert(annotations, 1, (line:gsub("^%s*", "")))
    else
      table.insert(words, 1, (line:gsub("^%s*%-%-+%s?", "")))
    end
  end
  if #words == 0 then words[1] = lines[n]:match("%-%-%s*([^\"]-)%s*$") end
  local text = table.concat(words, " ")
  return text ~= "" and text or nil, annotations
end

-- The line of the script that defines the function.
local function LineOf(f, name)
  local info = debug.getinfo(f, "S")
  if info.source == "@" .. "ScriptRuntime.lua" then return info.linedefined end
  for i, line in ipairs(lines) do
    if line:find("function T." .. name .. "(", 1, true) then return i end
  end
end

-- The names of its parameters, and whether it takes more, as the compiled function says.
local function Shape(f)
  if debug.getinfo(f, "S").what ~= "Lua" then return nil end
  local dump = string.dump(f)
  local sizeOfInt, sizeOfSize = dump:byte(8), dump:byte(9)
  local length = 0
  for i = sizeOfSize, 1, -1 do length = length * 256 + dump:byte(12 + i) end
  local at = 13 + sizeOfSize + length + 2 * sizeOfInt
  local count, more = dump:byte(at + 1), dump:byte(at + 2) ~= 0
  local names = {}
  local function Stop()
    if debug.getinfo(2, "f").func ~= f then return end
    for i = 1, count do names[i] = (debug.getlocal(2, i)) end
    error(names)
  end
  debug.sethook(Stop, "c")
  pcall(f)
  debug.sethook()
  return names, more
end

local out = {}
local function Line(text) out[#out + 1] = text end

local function Describe(text)
  if text then Line("--- " .. text) end
end

local function Join(names, more)
  local all = {}
  for _, name in ipairs(names) do all[#all + 1] = name end
  if more then all[#all + 1] = "..." end
  return table.concat(all, ", ")
end

---------------------------------------------------------------------------------------------------
-- Value types: what their functions take and give, found by trying them.

local isValueType = {}
for _, name in ipairs(valueTypes) do isValueType[name] = true end

local function KindOf(value)
  local kind = type(value)
  if kind ~= "table" then return kind end
  for _, name in ipairs(valueTypes) do
    if getmetatable(value) == _G[name] then return name end
  end
  return "table"
end

local function Sample(kind)
  if kind == "number" then return 0.5 end
  return _G[kind].New(0.6, 0.8, 0, 1)
end

-- Every way to pass n arguments of those kinds, the cheapest first.
local function Ways(n, kinds)
  local ways = { {} }
  for _ = 1, n do
    local longer = {}
    for _, way in ipairs(ways) do
      for cost, kind in ipairs(kinds) do
        local next = { cost = (way.cost or 0) + cost }
        for i, each in ipairs(way) do next[i] = each end
        next[#next + 1] = kind
        longer[#longer + 1] = next
      end
    end
    ways = longer
  end
  table.sort(ways, function(a, b)
    if (a.cost or 0) ~= (b.cost or 0) then return (a.cost or 0) < (b.cost or 0) end
    return table.concat(a, ",") < table.concat(b, ",")
  end)
  return ways
end

-- The first ways that work, one for each kind of result.
local function Try(f, n, kinds, firstOnly, own)
  local found, results = {}, {}
  for _, way in ipairs(Ways(n, kinds)) do
    if own == nil or way[1] == own then
      local arguments = {}
      for i, kind in ipairs(way) do arguments[i] = Sample(kind) end
      local ok, result = pcall(f, unpack(arguments, 1, n))
      if ok then
        local kind = result == nil and "" or KindOf(result)
        if not results[kind] then
          results[kind] = true
          found[#found + 1] = { way = way, result = kind }
          if firstOnly then break end
        end
      end
    end
  end
  return found
end

local operators = { __add = "add", __sub = "sub", __mul = "mul", __div = "div", __unm = "unm" }

local function Upvalue(f, wanted)
  for i = 1, math.huge do
    local name, value = debug.getupvalue(f, i)
    if not name then return nil end
    if name == wanted then return value end
  end
end

local classes = {}
for _, class in ipairs(valueTypes) do
  local values = _G[class]
  local kinds = { "number", class }
  for _, other in ipairs(valueTypes) do if other ~= class then kinds[#kinds + 1] = other end end

  local head = {}
  local properties = rawget(values, "__index") and Upvalue(values.__index, "properties") or {}
  local names = {}
  for name in pairs(properties) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    local kind = KindOf(properties[name](Sample(class)))
    local text = debug.getinfo(properties[name], "S").what == "Lua" and CommentAt(LineOf(properties[name], name))
    head[#head + 1] = ("---@field %s %s @read-only%s"):format(name, kind, text and "; " .. text or "")
  end
  local meta = getmetatable(values)
  local constants = meta and type(meta.__index) == "function" and Upvalue(meta.__index, "constants") or {}
  names = {}
  for name in pairs(constants) do names[#names + 1] = name end
  table.sort(names)
  for _, name in ipairs(names) do
    head[#head + 1] = ("---@field %s %s @read-only; a new value each time"):format(name, class)
  end

  local keys = {}
  for key in pairs(values) do if not (before[class] or {})[key] then keys[#keys + 1] = key end end
  table.sort(keys)
  for _, key in ipairs(keys) do
    local f = values[key]
    local parameters, more
    if type(f) == "function" then parameters, more = Shape(f) end
    if type(f) ~= "function" then
    elseif operators[key] and parameters then
      for _, found in ipairs(Try(f, #parameters, kinds, false, class)) do
        if key == "__unm" then
          head[#head + 1] = ("---@operator unm: %s"):format(found.result)
        elseif found.result ~= "" then
          head[#head + 1] = ("---@operator %s(%s): %s"):format(operators[key], found.way[2], found.result)
        end
      end
    elseif key:sub(1, 2) == "__" then
    elseif parameters then
      local found = Try(f, #parameters, kinds, true)[1]
      local text, annotations = CommentAt(LineOf(f, key))
      Describe(text)
      for i, name in ipairs(parameters) do Line(("---@param %s %s"):format(name, found and found.way[i] or "any")) end
      if found and found.result ~= "" then Line("---@return " .. found.result) end
      for _, annotation in ipairs(annotations) do Line(annotation) end
      Line(("function %s.%s(%s) end"):format(class, key, Join(parameters, more)))
    else
      for _, other in ipairs(keys) do
        if other ~= key and rawequal(values[other], f) and registered[class .. "." .. other] then
          Line(("%s.%s = %s.%s"):format(class, key, class, other))
        end
      end
      for other, registeredToo in pairs(registered) do
        if registeredToo and other:match("^" .. class .. "%.") and rawequal(values[other:sub(#class + 2)], f) then
          Line(("%s.%s = %s"):format(class, key, other))
        end
      end
    end
  end
  classes[class] = #head > 0 and table.concat(head, "\n") .. "\n" or ""
end

---------------------------------------------------------------------------------------------------
-- What else it adds: functions of the libraries, and global tables of functions, with one class for
-- the tables that one maker made.

local function Function(owner, separator, name, f)
  local parameters, more = Shape(f)
  if not parameters then return end
  if separator == ":" then table.remove(parameters, 1) end
  local text, annotations = CommentAt(LineOf(f, name))
  Describe(text)
  local typed = {}
  for _, annotation in ipairs(annotations) do
    local parameter = annotation:match("^%-%-%-@param%s+([%w_]+)")
    if parameter then typed[parameter] = true end
  end
  for _, parameter in ipairs(parameters) do
    if not typed[parameter] then Line(("---@param %s any"):format(parameter)) end
  end
  for _, annotation in ipairs(annotations) do Line(annotation) end
  Line(("function %s%s%s(%s) end"):format(owner, separator, name, Join(parameters, more)))
end

local function SortedKeys(t)
  local keys = {}
  for key in pairs(t) do if type(key) == "string" then keys[#keys + 1] = key end end
  table.sort(keys)
  return keys
end

local libraries, made = {}, {}
for _, name in ipairs(SortedKeys(_G)) do
  local value = _G[name]
  if before[name] and type(value) == "table" and not isValueType[name] then
    for _, key in ipairs(SortedKeys(value)) do
      if not before[name][key] and type(value[key]) == "function" then
        libraries[#libraries + 1] = { name, key, value[key] }
      end
    end
  elseif not before[name] and type(value) == "table" then
    local maker = {}
    for _, key in ipairs(SortedKeys(value)) do
      if type(value[key]) == "function" then
        maker[#maker + 1] = key .. "@" .. tostring(debug.getinfo(value[key], "S").linedefined)
      end
    end
    maker = table.concat(maker, " ")
    made[maker] = made[maker] or {}
    table.insert(made[maker], name)
  end
end

for _, entry in ipairs(libraries) do Function(entry[1], ".", entry[2], entry[3]) end

-- The class of the tables of one maker is named by what their names end in alike.
local function CommonEnd(names)
  local common = names[1]
  for _, name in ipairs(names) do
    while common ~= "" and name:sub(-#common) ~= common do common = common:sub(2) end
  end
  local word = common:match("%u[%l%d_]*$")
  return word or names[1]
end

for _, maker in ipairs(SortedKeys(made)) do
  local names = made[maker]
  table.sort(names)
  local class = CommonEnd(names)
  local sample = _G[names[1]]
  Line("")
  Line("---@class " .. class)
  Line(("local %s = {}"):format(class))
  for _, key in ipairs(SortedKeys(sample)) do
    local f = sample[key]
    if type(f) == "function" then
      local parameters = Shape(f)
      Function(class, parameters and parameters[1] == "self" and ":" or ".", key, f)
    end
  end
  for _, name in ipairs(names) do
    local line
    for i, text in ipairs(lines) do
      if text:match("^" .. name .. "%s*=") then line = i end
    end
    Describe((CommentAt(line)))
    Line("---@type " .. class)
    Line(name .. " = {}")
  end
end

return { classes = classes, functions = table.concat(out, "\n") .. "\n" }
)lua";

// Expects the arguments on top of the stack, in the order the chunk reads them, and on success
// leaves the results in their place. The chunk runs protected, so an error in it becomes a C++
// exception and not a Lua panic.
void Run(lua_State* lua, std::string_view chunk, const char* name, int arguments, int results) {
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), name) != 0)
        throw ScriptError("{}", lua_tostring(lua, -1));
    // Lua wants the function below its arguments, but loading pushed it on top. With 4 arguments
    // it moves from -1 to -5.
    lua_insert(lua, -arguments - 1);
    if (lua_pcall(lua, arguments, results, 0) != 0) {
        // The error value can be a table, for which lua_tostring gives null, hence the fallback
        // text. The copy is taken before the pop, as Lua may collect the string once it is off the
        // stack.
        const std::string message = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "the description failed";
        lua_pop(lua, 1);
        throw ScriptError("{}", message);
    }
}

}  // namespace

// Changes the state for good: start runs in it, and so do the functions being tried. The base
// script must not have run yet, because start is what runs it, and a file loader must be current.
// On success the Lua stack ends at the height it began with.
RuntimeDescription DescribeRuntime(State& state, const std::function<void()>& start) {
    FileLoader* loader = FileLoader::Current();
    // Read up front, so that without a loader or the script this fails before the state is
    // touched.
    const std::optional<Bytes> source =
        loader ? loader->ReadFile(std::string(kBaseScriptName)) : std::nullopt;
    if (!source) throw IoError("cannot describe the base script: no such script {}", kBaseScriptName);
    lua_State* lua = state.Lua();
    const int top = lua_gettop(lua);
    // Gives a table from each global's name to the set of its keys, empty for a global that is no
    // table. A name's presence tells an old global from a new one, and its set tells a library's
    // own functions from those added later.
    Run(lua, kSnapshot, "=snapshot", 0, 1);
    // Held in the registry, so that the garbage collector leaves it alone while start runs, with
    // nothing extra on the stack.
    const int before = luaL_ref(lua, LUA_REGISTRYINDEX);
    start();

    // The four arguments go in the order the chunk unpacks them: source, snapshot, registered
    // names, value types. The source must be the text that start ran: for functions compiled from
    // ScriptRuntime.lua the chunk goes to the line that Lua recorded and gathers the comment above
    // it, so a different text would pair functions with the wrong comments.
    lua_pushlstring(lua, AsText(*source).data(), AsText(*source).size());
    lua_rawgeti(lua, LUA_REGISTRYINDEX, before);
    lua_newtable(lua);
    for (const ClassRegistry::Entry& entry : state.Classes().Entries()) {
        if (entry.kind != ClassRegistry::Entry::Kind::Function) continue;
        lua_pushboolean(lua, 1);
        // Names are flat keys: a function b in A is stored under "A.b", not in a nested table. A
        // C++ function has no Lua parameters to read, so the chunk uses this set to declare a
        // value type's function as an alias of a registered one.
        lua_setfield(lua, -2, entry.fullName.c_str());
    }
    lua_newtable(lua);
    // Lua arrays start at 1, so the counter goes up before it is used. The order has an effect:
    // when the chunk looks for argument types it prefers numbers, then the class itself, then the
    // other value types as listed here. Each name must by now be a global table whose New makes
    // the samples.
    for (int i = 0; const ValueTypeInfo& value : kValueTypes) {
        lua_pushstring(lua, value.name);
        lua_rawseti(lua, -2, ++i);
    }
    // Parameter counts come from string.dump, read in Lua 5.1's layout: with a 4-byte int, an
    // 8-byte size and a 19-byte source name, the offset is 13 + 8 + 19 + 8 = 48, and the parameter
    // count and vararg flag follow at 49 and 50. Names come from a call hook that reads the locals
    // on entry and raises an error, so the body does not run. Types come from real calls: two
    // parameters and three kinds make 9 ways, tried by rising cost.
    Run(lua, kDescribe, "=reference", 4, 1);
    luaL_unref(lua, LUA_REGISTRYINDEX, before);

    RuntimeDescription description;
    // Holds the field and operator lines by value type. A type without any still has an entry,
    // with empty text.
    lua_getfield(lua, -1, "classes");
    // lua_next needs the previous key on top, so each round pops just the value. The keys are
    // strings; lua_tostring would convert a number in place and upset the traversal.
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1))
        description.classLines[lua_tostring(lua, -2)] = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    // New global tables whose functions have the same names and defining lines share one class
    // here, named by the last capitalised word of their common ending: FixedUpdateBeat and
    // LateUpdateBeat have UpdateBeat in common, which gives Beat.
    lua_getfield(lua, -1, "functions");
    description.functions = lua_tostring(lua, -1);
    // Comes after the copy into the description, since the pointer from lua_tostring is good only
    // while Lua still holds the string.
    lua_settop(lua, top);
    return description;
}

}  // namespace Telvar::script
