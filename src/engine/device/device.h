#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/maths.h"
#include "base/text.h"

namespace Telvar::engine {

/// How the machine reaches the internet: not at all, through a mobile network, or through a local one.
enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The value's name.
std::string_view NameOf(Reachability reachability);

using LowMemoryCallback = Delegate<void(), struct LowMemoryTag>;

/// The identifier, whether tracking is on, and what went wrong.
using AdvertisingIdentifierCallback = Delegate<void(OptionalText, bool, OptionalText), struct AdvertisingTag>;

/// The machine that the game runs on.
class Device {
public:
    /// 32 hexadecimal digits that stay the same on one machine.
    static std::string UniqueIdentifier();
    /// The machine's name, as its owner gave it.
    static std::string Name();
    /// The kind of machine.
    static std::string Model();
    /// The operating system's name and version.
    static std::string OperatingSystem();
    /// How many processors the machine has.
    static int ProcessorCount();
    /// The machine's memory, in megabytes.
    static int MemoryMegabytes();

    /// Of the first network interface that has one, as hexadecimal digits; empty when none has. Throws
    /// IoError when they cannot be listed.
    static std::string HardwareAddress();

    /// By the interfaces that are up; nothing is sent.
    static Reachability InternetReachability();

    /// Stands in for the real state while it has a value.
    static inline std::optional<Reachability> simulatedReachability;

    /// From 0 to 1; -1 without a battery.
    static float BatteryLevel();

    /// The system's while a window is on screen, otherwise the process's own.
    static std::string ClipboardText();
    static void SetClipboardText(const std::string& text);

    /// A computer has neither the motor nor the full-screen player, so these requests go to the log.
    static void Vibrate();
    static void PlayMovie(std::string_view path, const Color& background, int controlMode, int scalingMode);

    /// Answers in the next frame: a computer has none, so with an error message.
    static void RequestAdvertisingIdentifier(AdvertisingIdentifierCallback answer);

    /// Called when the system runs short of memory.
    static inline LowMemoryCallback lowMemory;
};

}  // namespace Telvar::engine
