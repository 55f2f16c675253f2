/*
 * Exercises the Runtime bindings for scripts: typed lists, time spans, number conversion,
 * stopwatches, files, processes and log events. Most checks are Lua asserts inside Run or rows of
 * expression and expected text in Check, and globals set by one script serve the later ones in the
 * same test. Processes and log lines need more care with order: their events reach scripts when
 * frames run or, for a process, also while a script waits for its exit. The tests therefore choose
 * on purpose between running frames and calling WaitForExit.
 */
#include <thread>

#include "support/bound_test.h"

namespace Telvar::test {
namespace {

class RuntimeTest : public BoundTest {
protected:
    RuntimeTest() {
        // Is accepts a typed list, which it turns into a table through ToTable, or a plain table.
        // It compares the items joined by spaces, and on a mismatch the assert shows the text that
        // was really there.
        Run(R"(Typed = Runtime.Collections.Typed
               function Is(list, text)
                 local shown = table.concat(list.ToTable and list:ToTable() or list, ' ')
                 assert(shown == text, shown)
               end)");
    }
};

TEST_F(RuntimeTest, ListsSearchAndSort) {
    // A failed Find returns 0 for a list of integers, so just the index searches tell a miss (-1)
    // from a found 0. Sorting by the last digit keeps 12 before 22, their order in the input.
    // Removing the even numbers and 5 leaves 11 and 7; adding the list to itself doubles them, and
    // sorting gives 7 7 11 11. Objects are found by identity, and ForEach hands out the areas
    // themselves, so setting top on them lasts.
    Run(R"(local list = Typed.List_int.New{5, 12, 7, 22, 11}
           local function Even(n) return n % 2 == 0 end
           local function Never() return nil end
           Is({list:Find(Even), list:FindLast(Even), list:FindIndex(Even), list:FindLastIndex(Even)}, '12 22 1 3')
           Is({list:Find(Never), list:FindIndex(Never), list:FindLastIndex(Never)}, '0 -1 -1')
           assert(list:Exists(Even) and not list:TrueForAll(Even) and list:FindAll(Even):TrueForAll(Even))
           list:Sort(function(a, b) return a % 10 - b % 10 end)
           Is(list, '11 12 22 5 7')
           assert(list:RemoveAll(Even) == 2 and list:Remove(5) and not list:Contains(5))
           list:AddRange(list)
           list:Sort()
           Is(list, '7 7 11 11')

           local points = Common.CreateVector3List()
           points:AddRange{Vector3.New(2, 0 / 0, 0), Vector3.New(1, 0, 0)}
           points:Sort(function(a, b) return a.x - b.x end)
           assert(points[0].x == 1)

           local event = Engine.EventSystem.PointerEventData.New()
           local events = Typed.List_Engine_EventSystem_PointerEventData.New{event}
           assert(events:Find(function(each) return each == event end) == event)

           local areas = PKAreaInfo.New().lstAreas
           areas:AddRange{PKAreaInfo.PKAreaUnit.New(), PKAreaInfo.PKAreaUnit.New()}
           areas[1].left = -1
           areas:Sort(function(a, b) return a.left - b.left end)
           areas:ForEach(function(area) area.top = area.left end)
           assert(areas:FindIndex(function(area) return area.top < 0 end) == 0))");
}

TEST_F(RuntimeTest, ListsSurviveTheirCallbacks) {
    // The comparison functions contradict themselves, and sorting must still end and keep the 200
    // numbers. ForEach visits all of them although its first call clears the list, so it works on
    // the items as they were at the start.
    Run(R"(list = Typed.List_int.New()
           for i = 1, 200 do list:Add(i) end
           list:Sort(function() return -1 end)
           list:Sort(function() return 1 end)
           list:Sort(function() return math.random(-1, 1) end)
           local seen = {}
           list:ForEach(function(n) seen[n] = n list:Clear() end)
           assert(#seen == 200 and list.Count == 0)
           list:AddRange{3, 2, 1})");
    EXPECT_THAT(ErrorOf("list:Sort(function(a, b) assert(a ~= 3, 'no threes') return a - b end)"),
                HasSubstr("no threes"));
    EXPECT_THAT(ErrorOf("list:Find(nil)"), HasSubstr("function is expected"));
    EXPECT_THAT(ErrorOf("list:RemoveAll(function(n) list:Add(n) return true end)"), HasSubstr("was changed"));
    // The sort that failed left 3 2 1 as it was. RemoveAll asked about those three items, each
    // call adding one, before it raised its error; it removed nothing, and the added items stay.
    Run("Is(list, '3 2 1 3 2 1')");
}

TEST_F(RuntimeTest, ListsIndexFromZeroAndRefuseWhatTheyCannotHold) {
    // Edited applies its functions in turn to a fresh list of 1 and 3 and returns the items
    // followed by the count. Inserting 9 at 2, removing index 0 and setting index 0 to 5 goes from
    // 1 3 9 through 3 9 to "5 9 #2".
    Run(R"(List = Typed.List_int
           function Edited(...)
             local list = List.New{1, 3}
             for _, edit in ipairs{...} do edit(list) end
             return table.concat(list:ToTable(), ' ') .. ' #' .. list.Count
           end)");
    // Insert accepts an index equal to the count, which appends; one beyond it is refused. Setting
    // an item by index never makes the list longer. IndexOf finds a Vector3 by its value, since
    // the one searched for is a new one.
    Check({
        {"List.New{5, 7}[0] + List.New{5, 7}[1]", "12"},
        {"Edited(function(l) l:Insert(1, 2) end, function(l) l:Add(4) end)", "1 2 3 4 #4"},
        {"Edited(function(l) l:Insert(2, 9) end, function(l) l:RemoveAt(0) end, function(l) l[0] = 5 end)",
         "5 9 #2"},
        {"Edited(function(l) assert(l:Contains(3) and not l:Contains(2)) l:Clear() end)", " #0"},
        {"List.New{1}[1]", "error: index 1 is out of range"},
        {"List.New{1}[-1]", "error: index -1 is out of range"},
        {"List.New{1}:Insert(2, 0)", "error: index 2 is out of range"},
        {"List.New():RemoveAt(0)", "error: index 0 is out of range"},
        {"Edited(function(l) l[2] = 0 end)", "error: index 2 is out of range"},
        {"List.New{1}:Add('one')", "error: number expected, got string"},
        {"Typed.List_Vector3.New{Vector3.New(1, 2, 3)}:IndexOf(Vector3.New(1, 2, 3))", "0"},
    });
}

TEST_F(RuntimeTest, ConvertsTimesAndNumbers) {
    // One day, 25 hours and 3.5 seconds are 2 days, 1 hour and 3.5 seconds; less 60 seconds that
    // leaves 2 days, 0 hours, 59 minutes, 3 seconds and 500 milliseconds. NaN and spans too large
    // to hold raise an error. The lowest 64-bit integer needs 64 binary digits and a sign, hence
    // 65 characters.
    Run(R"(local Span, Convert = Runtime.TimeSpan, Runtime.Convert
           local left = Span.New(1, 25, 0, 3.5) - Span.FromSeconds(60)
           Is({left.days, left.hours, left.minutes, left.seconds, left.milliseconds}, '2 0 59 3 500')
           Is({tostring(Span.New() - left), tostring(Span.FromSeconds(61))}, '-2.00:59:03.500 00:01:01')
           assert(Span.New() < left and left + left == Span.FromMilliseconds(left.totalMilliseconds * 2))
           assert(not pcall(Span.FromSeconds, 0 / 0) and not pcall(Span.New, 1e300, 0, 0, 0))

           assert(Convert.ToHex(Convert.FromBase64(Convert.ToBase64('\0\255'))) == '00ff')
           assert(Convert.ToDigits(Convert.FromDigits('-ff', 16), 2) == '-11111111')
           assert(#Convert.ToDigits('-9223372036854775808', 2) == 65)
           assert(not pcall(Convert.ToDigits, 1, 1) and not pcall(Convert.FromDigits, '12', 2)))");
}

TEST_F(RuntimeTest, TimeSpansScaleAndNumbersParseOneWay) {
    Run("Span, Convert = Runtime.TimeSpan, Runtime.Convert");
    // A span can stand on either side of the multiplication. A third of a second gives 333, so the
    // fraction of a millisecond is dropped. ToNumber allows spaces around a number but takes
    // neither a decimal comma nor hexadecimal, and twenty nines do not fit into 64 bits.
    Check({
        {"Span.FromSeconds(90) * 2", "00:03:00"},
        {"2 * Span.FromSeconds(90) == Span.FromSeconds(90) + Span.FromSeconds(90)", "true"},
        {"Span.FromSeconds(90) / 4", "00:00:22.500"},
        {"-Span.FromSeconds(1.5)", "-00:00:01.500"},
        {"(Span.FromSeconds(1) / 3).totalMilliseconds", "333"},
        {"Span.FromSeconds(1) / 0", "error: no time span"},
        {"Span.FromSeconds(1) * 'twice'", "error: invalid arguments to method: Runtime.TimeSpan.__mul"},
        {"Convert.ToNumber(' -2.5 ') + Convert.ToNumber('1e3')", "997.5"},
        {"Convert.ToNumber('2,5')", "error: \"2,5\" is not a number"},
        {"Convert.ToNumber('0x10')", "error: is not a number"},
        {"Convert.ToNumber('')", "error: is not a number"},
        {"Convert.FromBase64('no base 64!')", "error: not Base64"},
        {"Convert.FromDigits('1.5')", "error: is no integer of radix 10"},
        {"Convert.FromDigits('99999999999999999999')", "error: is no integer"},
    });
}

TEST_F(RuntimeTest, AStopwatchCountsOnlyWhileItRuns) {
    Run(R"(watch = Runtime.Diagnostics.Stopwatch.StartNew()
           idle = Runtime.Diagnostics.Stopwatch.New()
           assert(watch.isRunning and not idle.isRunning and idle.elapsedSeconds == 0))");
    // sleep_for waits at least this long but may take longer, so the lower bound of 20 is strict
    // and the upper one generous.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Run(R"(watch:Stop()
           stopped = watch.elapsedMilliseconds
           assert(stopped >= 20 and stopped < 5000, stopped)
           assert(math.abs(watch.elapsed.totalMilliseconds - stopped) < 1))");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The pause while the watch was stopped must not count. Start then goes on from the stopped
    // value instead of from zero.
    Run(R"(assert(watch.elapsedMilliseconds == stopped)
           watch:Start())");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Reset clears the time and stops the watch, while Restart clears it and runs on. The division
    // by 1000 turns the stopped milliseconds into seconds.
    Run(R"(assert(watch.elapsedMilliseconds >= stopped + 20)
           watch:Reset()
           assert(not watch.isRunning and watch.elapsedSeconds == 0)
           watch:Restart()
           assert(watch.isRunning and watch.elapsedSeconds < stopped / 1000))");
}

TEST_F(RuntimeTest, FilesAreNeverReplacedByAccident) {
    // The closing slash lets scripts append a file name directly.
    SetGlobal("home", folder / "home/");
    // File a is copied before y is appended to b, so it keeps 2 bytes, and the refused Copy and
    // Move must leave the 3 bytes of b alone. Delete refuses a folder with content unless given
    // true, and refuses a file even then. A folder cannot be copied into itself, as the copy would
    // become part of its own source. AllFiles lists paths relative to the folder asked about.
    Run(R"(local File, Directory = Runtime.Files.File, Runtime.Files.Directory
           Directory.Create(home .. 'inner')
           File.Write(home .. 'b', 'x\0')
           File.Copy(home .. 'b', home .. 'a')
           File.Append(home .. 'b', 'y')
           assert(not pcall(File.Copy, home .. 'a', home .. 'b') and not pcall(File.Move, home .. 'a', home .. 'b'))
           assert(File.ReadText(home .. 'b') == 'x\0y' and File.Size(home .. 'a') == 2)
           File.Move(home .. 'a', home .. 'inner/a')
           Is(Directory.Files(home), 'b')
           Is(Directory.Folders(home), 'inner')
           assert(not pcall(Directory.Delete, home) and not pcall(Directory.Delete, home .. 'b', true))
           Directory.Copy(home, home .. '../copy')
           Is(Directory.AllFiles(home .. '../copy'), 'b inner/a')
           assert(not pcall(Directory.Copy, home, home .. 'inner/again'))
           Directory.Delete(home, true)
           assert(not Directory.Exists(home)))");
}

TEST_F(RuntimeTest, MissingFilesAndDeadProcessesAreNamed) {
    SetGlobal("home", folder / "home/");
    // Each call makes a new process, so the rows below do not affect one another.
    Run(R"(File, Directory, Process = Runtime.Files.File, Runtime.Files.Directory, Runtime.Diagnostics.Process
           function Disposed() local process = Process.New('true') process:Dispose() return process end
           function Finished() local process = Process.New('true') process:Start() process:WaitForExit() return process end)");
    // Deleting a missing file just returns false, while reading, measuring or listing one is an
    // error. The first row has the closing quote inside the path literal because the message puts
    // the path in quotes. Killing a process that has already ended leaves its exit code at 0.
    Check({
        {"File.ReadText(home .. 'none')", "error: cannot open \"" + (folder / "home/none\"")},
        {"File.ReadBytes(home .. 'none')", "error: cannot open"},
        {"File.Size(home .. 'none')", "error: cannot measure"},
        {"File.Write(home .. 'no/folder', 'x')", "error: cannot write"},
        {"File.Delete(home .. 'none')", "false"},
        {"File.Exists(home .. 'none') or Directory.Exists(home .. 'none')", "false"},
        {"Directory.Files(home .. 'none')", "error: cannot list"},
        {"Process.New('/no/such/program'):Start()", "error: cannot start \"/no/such/program\""},
        {"Process.New('true'):WaitForExit()", "error: has not been started"},
        {"Process.New('true').exitCode", "error: has not been started"},
        {"Disposed():Start()", "error: has been disposed of"},
        {"Finished():Start()", "error: can be started only once"},
        {"Finished().exitCode + Finished():WaitForExit()", "0"},
        {"(function() local p = Finished() p:Kill() return p.exitCode end)()", "0"},
    });
}

TEST_F(RuntimeTest, AProcessReportsItsLinesAndThenItsEnd) {
    // The pause splits the output between b and c, yet they must arrive as the one line "bc", and
    // it is reported although no line break ends it. The second Dispose must not raise the
    // disposed event again.
    Run(R"(heard = {}
           local function Note(text) heard[#heard + 1] = text end
           local process = Runtime.Diagnostics.Process.New('sh', [[-c "printf 'a\nb'; sleep 0.05; printf c; exit 3"]])
           process.outputReceived = process.outputReceived + function(_, received) Note(received.line) end
           process.exited = process.exited + function(sender) Note(sender.exitCode) sender:Dispose() sender:Dispose() end
           process.disposed = process.disposed + function(sender) Note(tostring(sender.isDisposed)) end
           assert(not pcall(process.Kill, process))
           process:Start())");
    // The script's local variable is gone by now, so this checks that a running process and its
    // handlers are not collected before their events arrive.
    state->CollectGarbage();
    RunFramesUntil([&] { return Evaluate<int>("#heard") >= 4; });
    Run("Is(heard, 'a bc 3 true')");

    // The exit code 137 is 128 plus 9, the number of the kill signal. The talker writes five
    // lines, but its handler disposes of it at the first, so one is counted. That handler runs
    // inside the outer WaitForExit, as no frame has run yet, and the outer call must still return
    // 0.
    Run(R"(local Process, lines = Runtime.Diagnostics.Process, 0
           local sleeper, talker = Process.New('sleep', '100'), Process.New('sh', '-c "seq 5 >&2"')
           sleeper:Start()
           assert(not sleeper.hasExited and not pcall(sleeper.Start, sleeper))
           sleeper:Kill()
           assert(sleeper:WaitForExit() == 137)
           talker.errorReceived = function() lines = lines + 1 talker:WaitForExit() talker:Dispose() end
           talker:Start()
           assert(talker:WaitForExit() == 0 and lines == 1))");
    // Frames after the disposal must pass without trouble from events that were still waiting.
    RunFrames();
}

TEST_F(RuntimeTest, AProcessTakesItsArgumentsFolderAndAHandlerMadeByName) {
    // Given without a closing slash, because it is compared with what pwd prints.
    SetGlobal("home", folder.Path());
    // The shell takes the lone dash as its own name, so $1 is "one" and $2 the quoted "two words"
    // as a single argument. WaitForExit delivers the output before it returns, which is why the
    // lines can be checked without running a frame.
    Run(R"(local Diagnostics = Runtime.Diagnostics
           lines = {}
           local process = Diagnostics.Process.New('sh', [[-c "echo \"[$1] [$2]\"; pwd" - one "two words"]])
           process.workingFolder = home
           process.outputReceived = Diagnostics.DataReceivedHandler(function(sender, received)
             assert(sender == process)
             table.insert(lines, received.line)
           end)
           process:Start()
           assert(process:WaitForExit() == 0)
           assert(lines[1] == '[one] [two words]' and lines[2] == home and #lines == 2, table.concat(lines, '|')))");
}

TEST_F(RuntimeTest, LogLinesOfAllThreadsReachScriptsOnTheMainThread) {
    // The text from debug.traceback is split into the message "two" and a traceback that begins
    // with "stack". The handler prints as well, which would feed it without end if its own lines
    // came back to it.
    Run(R"(main, any = {}, {}
           local app = Engine.Application
           app.logMessage = app.logMessage + function(message, traceback, kind)
             table.insert(main, message .. '/' .. tostring(kind) .. '/' .. traceback:sub(1, 5))
             print('an echo')
           end
           app.logMessageOfAnyThread = app.logMessageOfAnyThread + function(message) table.insert(any, message) end
           print('one')
           ScriptLog.Error(debug.traceback('two')))");
    // Joined at once, so the line is certainly logged before the checks below.
    std::thread([] { Log::Warning("three"); }).join();
    // Nothing has been delivered yet, not even the lines logged on the main thread: handlers are
    // called when a frame runs.
    Run("Is(any, '')");
    RunFrames(2);
    // The line from the other thread reaches just the second event. The echo appears in neither
    // list, even after two frames.
    Run("Is(main, 'one/Info/ two/Error/stack') Is(any, 'one two three')");
}

}  // namespace
}  // namespace Telvar::test
