#include <unistd.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include "base/files.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "script/class_registry.h"
#include "support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

// Every native function and accessor of a booted game, called with bad input: see surface_sweep.lua. A call
// may return or raise a script error; it may not crash, hang, block, or leave the stack unbalanced, and the
// frames after it must still run.

namespace Telvar::test {
namespace {

using Clock = std::chrono::steady_clock;

/// What the sweep is doing, for a report of the crash or hang that ends it.
class Progress {
public:
    static constexpr auto kHang = std::chrono::seconds(60);
    static constexpr auto kSlow = std::chrono::seconds(3);

    Progress() : watchdog_([this] { Watch(); }) {
        current_ = this;
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback(&TellCurrent);
#else
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, &Crashed);
#endif
    }

    ~Progress() {
        stop_ = true;
        watchdog_.join();
        current_ = nullptr;
    }

    /// Also notes the previous step when it took too long. Calls complain loudly, and rightly, so the log is
    /// off for each, whatever the one before did to it.
    void Doing(std::string_view what) {
        Log::SetEnabled(false);
        const Clock::time_point now = Clock::now();
        if (now - started_ > kSlow && slow_.empty()) {
            slow_ = std::string(doing_) + " took " +
                    std::to_string((now - started_) / std::chrono::seconds(1)) + " s";
        }
        started_ = now;
        const std::size_t size = std::min(what.size(), sizeof doing_ - 1);
        std::memcpy(doing_, what.data(), size);
        doing_[size] = 0;
        steps_.fetch_add(1, std::memory_order_relaxed);
    }

    /// The first step that took too long, once.
    std::string TakeSlow() {
        return std::exchange(slow_, {});
    }

private:
    static void TellCurrent() {
        if (!current_) return;
        const char prefix[] = "\nThe surface sweep ended while doing: ";
        [[maybe_unused]] ssize_t written = write(STDERR_FILENO, prefix, sizeof prefix - 1);
        written = write(STDERR_FILENO, current_->doing_, std::strlen(current_->doing_));
        written = write(STDERR_FILENO, "\n", 1);
    }

    static void Crashed(int signal) {
        TellCurrent();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    void Watch() {
        std::uint64_t seen = 0;
        Clock::time_point since = Clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (const std::uint64_t steps = steps_.load(std::memory_order_relaxed); steps != seen) {
                seen = steps;
                since = Clock::now();
            } else if (Clock::now() - since > kHang) {
                TellCurrent();
                std::abort();
            }
        }
    }

    static inline Progress* current_ = nullptr;
    char doing_[1024] = "starting";
    Clock::time_point started_ = Clock::now();
    std::string slow_;
    std::atomic<std::uint64_t> steps_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread watchdog_;
};

/// The registry's view of a class table, which scripts do not have: Surface.Members(table).
struct Introspection {
    static script::ClassRegistry& Registry(lua_State* lua) { return script::State::Of(lua).Classes(); }

    static const script::ClassRecord* RecordAt(lua_State* lua, int index) {
        if (!lua_istable(lua, index)) return nullptr;
        for (const script::ClassRecord& record : Registry(lua).All()) {
            if (record.form == script::ClassRecord::Form::Unregistered) continue;
            lua_rawgeti(lua, LUA_REGISTRYINDEX, record.table);
            const bool same = lua_rawequal(lua, -1, index);
            lua_pop(lua, 1);
            if (same) return &record;
        }
        return nullptr;
    }

    static const char* FormName(script::ClassRecord::Form form) {
        using enum script::ClassRecord::Form;
        return form == Class ? "class" : form == Static ? "static" : "enum";
    }

    static void PushKinds(lua_State* lua, std::span<const script::Kind* const> kinds) {
        lua_createtable(lua, static_cast<int>(kinds.size()), 0);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            script::Push(lua, kinds[i]->name(lua));
            lua_rawseti(lua, -2, static_cast<int>(i) + 1);
        }
    }

    static void PushMethod(lua_State* lua, const script::Method& method) {
        lua_createtable(lua, 0, 2);
        lua_pushboolean(lua, method.isStatic);
        lua_setfield(lua, -2, "static");
        lua_newtable(lua);
        for (std::size_t i = 0; i < method.overloads.size(); ++i) {
            const auto parameters = method.overloads[i].signature->parameters;
            PushKinds(lua, method.isStatic ? parameters
                                           : parameters.subspan(std::min<std::size_t>(1, parameters.size())));
            lua_rawseti(lua, -2, static_cast<int>(i) + 1);
        }
        lua_setfield(lua, -2, "overloads");
    }

    static void PushVariable(lua_State* lua, const script::Variable& variable) {
        lua_createtable(lua, 0, 3);
        lua_pushboolean(lua, variable.isStatic);
        lua_setfield(lua, -2, "static");
        lua_pushboolean(lua, variable.getter.has_value());
        lua_setfield(lua, -2, "get");
        if (variable.setter && !variable.setter->signature->parameters.empty()) {
            script::Push(lua, variable.setter->signature->parameters.back()->name(lua));
        } else {
            lua_pushboolean(lua, false);
        }
        lua_setfield(lua, -2, "set");
    }

    static int Members(lua_State* lua) {
        const script::ClassRecord* record = RecordAt(lua, 1);
        if (!record) return 0;
        lua_createtable(lua, 0, 5);
        script::Push(lua, record->fullName);
        lua_setfield(lua, -2, "name");
        lua_pushstring(lua, FormName(record->form));
        lua_setfield(lua, -2, "form");
        if (record->Base()) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, record->Base()->table);
            lua_setfield(lua, -2, "base");
        }
        lua_newtable(lua);
        for (const auto& [_, method] : record->methods) {
            PushMethod(lua, *method);
            lua_setfield(lua, -2, method->name.c_str());
        }
        lua_setfield(lua, -2, "methods");
        lua_newtable(lua);
        for (const auto& [_, variable] : record->variables) {
            PushVariable(lua, *variable);
            lua_setfield(lua, -2, variable->name.c_str());
        }
        lua_setfield(lua, -2, "variables");
        return 1;
    }

    /// Every registered class table, those that no name leads to included.
    static int Classes(lua_State* lua) {
        lua_newtable(lua);
        int count = 0;
        for (const script::ClassRecord& record : Registry(lua).All()) {
            if (record.form == script::ClassRecord::Form::Unregistered) continue;
            lua_rawgeti(lua, LUA_REGISTRYINDEX, record.table);
            lua_rawseti(lua, -2, ++count);
        }
        return 1;
    }

    static int Doing(lua_State* lua) {
        static_cast<Progress*>(lua_touserdata(lua, lua_upvalueindex(1)))->Doing(luaL_checkstring(lua, 1));
        return 0;
    }
};

class SurfaceSweep : public GameTest {
protected:
    static constexpr int kFramesBetweenBatches = 2;

    SurfaceSweep() {
        // What a call writes by a relative name lands in the test's own folder.
        std::filesystem::create_directories(folder / "work");
        std::filesystem::current_path(folder / "work");
        WriteAssets();
        Boot(R"(local Load = Telvar.AssetBundleLoader.Down
                found = {Load('sweep/note', 'note', Engine.TextAsset),
                         Load('sweep/picture', 'picture', Engine.Sprite)})");
        OpenSurface();
        CurrentState()->DoString(files::ReadText(TELVAR_SWEEP_SCRIPT), "@surface_sweep.lua");
    }

    /// What only a load gives: the game leaves it in `found`, for the sweep.
    void WriteAssets() const {
        Write("assets/sweep/note.txt", "a note");
        Write("assets/sweep/picture.png", AsText(engine::Texture2D(4, 4).EncodePng()));
    }

    void OpenSurface() {
        lua_State* lua = CurrentState()->Lua();
        lua_newtable(lua);
        lua_pushcfunction(lua, script::Guarded<&Introspection::Members>);
        lua_setfield(lua, -2, "Members");
        lua_pushcfunction(lua, script::Guarded<&Introspection::Classes>);
        lua_setfield(lua, -2, "Classes");
        lua_pushlightuserdata(lua, &progress_);
        lua_pushcclosure(lua, script::Guarded<&Introspection::Doing>, 1);
        lua_setfield(lua, -2, "Doing");
        lua_setglobal(lua, "Surface");
    }

    /// Runs one part of the sweep, with frames after each batch of calls.
    void SweepPart(const char* part) {
        Call("Sweep.Prepare");
        Frames("the objects made for the sweep");
        const int batches = Call("Sweep.Begin", {std::string(part)}).As<int>();
        ASSERT_GT(batches, 0);
        for (int ran = 0; ran < batches; ++ran) {
            const std::string batch = Call("Sweep.Next").As<std::string>();
            Frames(batch);
            ASSERT_TRUE(CurrentState()->CheckTop()) << "the stack after " << batch;
            const std::string failures = Call("Sweep.Failures").As<std::string>();
            ASSERT_EQ(failures, "") << "in " << batch;
            ASSERT_EQ(progress_.TakeSlow(), "") << "in " << batch;
        }
        ExpectTheBeatsGoOn();
    }

    /// Whatever the calls left behind, the same scripts still hear every frame, and a restart leaves all
    /// that they handed to the program bound to a closed state.
    void ExpectTheBeatsGoOn() {
        const auto beatsCount = [this] {
            Run("beats = 0 UpdateBeat:Add(function() beats = beats + 1 end)");
            RunFrames(3);
            EXPECT_EQ(Evaluate<int>("beats"), 3);
        };
        beatsCount();
        const Ref<script::State> swept = CurrentState();
        Restart();
        RunFrames(3);
        ASSERT_NE(CurrentState(), swept);
        beatsCount();
    }

    Variant Call(const std::string& function, std::initializer_list<Variant> arguments = {}) {
        return CurrentState()->GetFunction(function)->Call(arguments);
    }

    /// The frames after a batch run whatever it left behind, and a drawing of the screen draws it.
    void Frames(const std::string& after) {
        progress_.Doing("the frames after " + after);
        RunFrames(kFramesBetweenBatches);
        progress_.Doing("drawing the screen after " + after);
        engine::Screen::SetResolution(160,
                                      120);  // Whatever the calls made it. Small, since it is drawn often.
        engine::Graphics::CaptureScreen();
        TakeErrors();
    }

    Progress progress_;
};

TEST_F(SurfaceSweep, Engine) {
    SweepPart("Engine");
}

TEST_F(SurfaceSweep, Telvar) {
    SweepPart("Telvar");
}

TEST_F(SurfaceSweep, Namespaces) {
    SweepPart("Namespaces");
}

TEST_F(SurfaceSweep, Rest) {
    SweepPart("Rest");
}

}  // namespace
}  // namespace Telvar::test
