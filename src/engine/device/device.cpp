/*
 * Answers questions about the machine from the Linux system files, the list of network interfaces
 * and SDL. HardwareAddress and InternetReachability both walk the interfaces through
 * ForEachAddress, one for the link address and the other for the best connection. The clipboard is
 * the system's or a string of this process, depending on whether a window is on screen. Requests
 * that a computer cannot fulfil are logged or answered with an error.
 */
#include "engine/device/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>

#include "base/error.h"
#include "base/log.h"
#include "engine/device/sdl.h"
#include "engine/device/window.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::engine {
namespace {

// Holds the text while no window is on screen; ClipboardText and SetClipboardText both reach it
// through Immortal by this type.
struct OwnClipboard : std::string {};

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

// A file that cannot be opened leaves the line empty, so it gives `otherwise` just as an empty
// first line does.
std::string FirstLineOf(const char* path, std::string otherwise) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line.empty() ? otherwise : line;
}

/// Shows `visit` each address of each interface but the loopback. False when they cannot be listed.
template <class Visit>
bool ForEachAddress(Visit visit) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Frees the whole list on return, also when `visit` throws. Entries must therefore not be kept
    // after the walk.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so callers can rely on ifa_addr not being
        // null.
        if (entry->ifa_addr && !(entry->ifa_flags & IFF_LOOPBACK)) visit(*entry);
    }
    return true;
}

// Only a running interface with an IPv4 or IPv6 address counts; its link-level entry alone does
// not. The name then decides: wwan0 and ppp0 are mobile, while eth0 and wlan0 are local.
Reachability ReachabilityThrough(const ifaddrs& entry) {
    const int family = entry.ifa_addr->sa_family;
    if (!(entry.ifa_flags & IFF_RUNNING) || (family != AF_INET && family != AF_INET6))
        return Reachability::NotReachable;
    const std::string_view name = entry.ifa_name;
    return name.starts_with("ww") || name.starts_with("ppp") ? Reachability::ReachableViaCarrierDataNetwork
                                                             : Reachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

std::string_view NameOf(Reachability reachability) {
    switch (reachability) {
        case Reachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
        case Reachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
        default: return "NotReachable";
    }
}

std::string Device::UniqueIdentifier() {
    // Half of the machine's id, scrambled: enough to tell machines apart without giving the id away.
    const std::string source = "telvar" + FirstLineOf("/etc/machine-id", "").substr(0, 16) + Name();
    // Four words of 8 digits each make the 32. The standard fixes how seed_seq mixes, so the same
    // source gives the same digits in each run; changing the source text or its order would change
    // the identifiers.
    std::array<std::uint32_t, 4> words;
    std::seed_seq(source.begin(), source.end()).generate(words.begin(), words.end());
    return fmt::format("{:08x}", fmt::join(words, ""));
}

std::string Device::Name() {
    return SystemNames().nodename;
}

std::string Device::Model() {
    // Without a readable product name, this falls back to the architecture, such as x86_64.
    return FirstLineOf("/sys/class/dmi/id/product_name", SystemNames().machine);
}

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

int Device::ProcessorCount() {
    return Sdl().GetCPUCount();
}

int Device::MemoryMegabytes() {
    return Sdl().GetSystemRAM();
}

std::string Device::HardwareAddress() {
    std::string digits;
    const bool listed = ForEachAddress([&](const ifaddrs& entry) {
        // One interface is listed once per address, and the AF_PACKET entry is the one with the
        // hardware address. Once digits are found, later entries are passed over; an address of no
        // bytes leaves them empty, so the search goes on.
        if (!digits.empty() || entry.ifa_addr->sa_family != AF_PACKET) return;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr);
        // The length comes from the system and is held to the size of the array. The usual 6 bytes
        // give 12 digits.
        const std::span bytes(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
        digits = fmt::format("{:02X}", fmt::join(bytes, ""));
    });
    if (!listed) throw IoError("cannot list the network interfaces: {}", std::strerror(errno));
    return digits;
}

Reachability Device::InternetReachability() {
    if (simulatedReachability) return *simulatedReachability;
    Reachability best = Reachability::NotReachable;
    // Relies on the order of the enum: a local network beats a mobile one, which beats none. When
    // the interfaces cannot be listed, the answer stays NotReachable.
    ForEachAddress([&](const ifaddrs& entry) { best = std::max(best, ReachabilityThrough(entry)); });
    return best;
}

float Device::BatteryLevel() {
    int percent = -1;
    Sdl().GetPowerInfo(nullptr, &percent);
    // SDL reports -1 when it knows no charge, and that passes through undivided; 42 percent
    // becomes 0.42.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

std::string Device::ClipboardText() {
    if (!Window::IsOnScreen()) return Immortal<OwnClipboard>();
    // SDL hands over a copy that must be released with its own free.
    const std::unique_ptr<char, void (*)(void*)> text(Sdl().GetClipboardText(), Sdl().free);
    return text ? text.get() : "";
}

void Device::SetClipboardText(const std::string& text) {
    if (!Window::IsOnScreen()) {
        Immortal<OwnClipboard>().assign(text);
    } else if (Sdl().SetClipboardText(text.c_str()) != 0) {
        Log::Warning("cannot copy to the clipboard: {}", Sdl().GetError());
    }
}

void Device::Vibrate() {
    Log::Info("device: vibrate");
}

void Device::PlayMovie(std::string_view path, const Color& background, int controlMode, int scalingMode) {
    Log::Info("device: play the movie \"{}\" on ({}, {}, {}, {}), control mode {}, scaling mode {}", path,
              background.r, background.g, background.b, background.a, controlMode, scalingMode);
}

void Device::RequestAdvertisingIdentifier(AdvertisingIdentifierCallback answer) {
    // The callback is copied into the posted task, so it doesn't depend on the caller's object and
    // doesn't run inside this call.
    FrameLoop::Post([answer] { answer("", false, "this device has no advertising identifier"); });
}

}  // namespace Telvar::engine
