/*
 * Makes signed patches from sets of files held in memory, with fixed test keys in PEM form.
 * PatchFrom takes two whole states of a package, while PatchOf builds the later state from the
 * earlier one and some changes, and then calls PatchFrom. Both sign with kPrivateKey unless the
 * test names another key.
 */
#pragma once

#include <string>

#include "base/patch_file.h"
#include "base/text.h"
#include "support/zip_of.h"

// Throwaway keys, which sign nothing but the patches of tests.

namespace Telvar::test {

inline std::string Pem(const std::string& kind, const std::string& base64) {
    return "-----BEGIN " + kind + " KEY-----\n" + base64 + "\n-----END " + kind + " KEY-----\n";
}

inline const std::string kPrivateKey =
    Pem("PRIVATE", "MC4CAQAwBQYDK2VwBCIEIHiVMPTe09wfLDkj0ujq4iwWsANPLjP1HP1jz59zTBwC");
inline const std::string kPublicKey =
    Pem("PUBLIC", "MCowBQYDK2VwAyEAbsc7wBy54w0dRxX686WU1C+VvGI2kuzcm/Dy6KfTUVA=");
// Passed as `key`, it gives a patch signed by someone that kTrustingConfig does not name.
inline const std::string kStrangersKey =
    Pem("PRIVATE", "MC4CAQAwBQYDK2VwBCIEIAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");

/// A game.json that trusts kPrivateKey.
inline const std::string kTrustingConfig =
    R"({"settings": {"patchPublicKey": ")" + Replace(kPublicKey, "\n", "\\n") + "\"}}";

inline std::map<std::string, Bytes> BytesOf(const FileSet& files) {
    std::map<std::string, Bytes> contents;
    for (const auto& [name, content] : files) contents[name] = ToBytes(content);
    return contents;
}

inline std::string PatchFrom(const FileSet& before, const FileSet& after,
                             const std::string& key = kPrivateKey) {
    return std::string(AsText(MakePatch(BytesOf(before), BytesOf(after), key).bytes));
}

/// Brings `changes` to a package that holds `before`.
inline std::string PatchOf(const FileSet& changes, const FileSet& before,
                           const std::string& key = kPrivateKey) {
    // Starting from a copy of `before` keeps the files that `changes` leaves out, so this can add
    // or replace files but not remove one.
    FileSet after = before;
    for (const auto& [name, content] : changes) after[name] = content;
    return PatchFrom(before, after, key);
}

}  // namespace Telvar::test
