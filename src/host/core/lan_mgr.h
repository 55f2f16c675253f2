#pragma once

#include <string>

#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// The language overlay, which lets one build carry language variants of its asset archives. It is active
/// when "lan/config" names an operator and its languages, as in "op1|zh:en". The files are read on first use.
class LanMgr : public RefCounted {
public:
    /// Whether the overlay is active. The configuration is read on first use.
    static bool IsSupport();

    /// These give the operator, the current language, and all offered languages joined by "|". Each is empty
    /// while the overlay is not active.
    static std::string GetCurrYYS();
    static std::string GetCurrLan();
    static std::string GetSupportLans();

    /// Keeps the choice in the engine's preferences. False for a language that is not offered.
    static bool SetCurrLan(const OptionalText& lan);

    /// "lan/OPERATOR/LANGUAGE/" and the path, when the file "list" in that folder names it; otherwise the
    /// path.
    static std::string AssetBundleParseFile(const std::string& filename);

    /// The files are read again on next use.
    static void Reset();
};

}  // namespace Telvar
