#include "base/patch_file.h"

#include <algorithm>
#include <optional>

#include "base/ciphers.h"
#include "base/encodings.h"
#include "base/files.h"
#include "base/text.h"

namespace Telvar {
namespace {

constexpr std::string_view kListName = ".patch/list";
constexpr std::string_view kSignatureName = ".patch/signature";

/// Keeps a signature that the key made for any other purpose from passing for a patch's.
constexpr std::string_view kHeading = "telvar patch 2\n";

/// The lists of the first kind say nothing of what they replace, so nothing can tell an old one from a
/// current one: a replayed patch would put old files over new ones.
constexpr std::string_view kFirstHeading = "telvar patch 1\n";

/// What stands for the file that a new file replaces.
constexpr std::string_view kNew = "new";

/// The list has to be read before it can be trusted.
constexpr std::uint64_t kLargestList = 64 << 20;

std::string DigestOf(ByteView content) {
    return ToHex(ciphers::Sha256(content));
}

/// "DIGEST SIZE BEFORE NAME".
std::string LineFor(std::string_view name, ByteView content, std::string_view before) {
    return fmt::format("{} {} {} {}", DigestOf(content), content.size(), before, name);
}

/// Of a file that `before` lacks, kNew.
std::optional<std::string> ChangedFrom(const std::map<std::string, Bytes>& before, const std::string& name,
                                       ByteView content) {
    const auto old = before.find(name);
    if (old == before.end()) return std::string(kNew);
    if (std::ranges::equal(old->second, content)) return std::nullopt;
    return DigestOf(old->second);
}

/// Takes a word and its blank off the front.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// The first archive that holds the name answers for it.
std::string CurrentDigest(std::span<const ZipReader> package, std::string_view name) {
    for (const ZipReader& archive : package) {
        if (const ZipEntry* entry = archive.Find(name)) return DigestOf(archive.Read(*entry));
    }
    return std::string(kNew);
}

std::string Mismatch(std::string_view name, std::string_view before, std::string_view current) {
    if (before == kNew)
        return fmt::format("the package already holds another \"{}\" than this patch adds", Printable(name));
    if (current == kNew)
        return fmt::format("the package has no \"{}\" for this patch to replace", Printable(name));
    return fmt::format("the package's \"{}\" is not the one that this patch was made from", Printable(name));
}

}  // namespace

MadePatch MakePatch(const std::map<std::string, Bytes>& before, std::map<std::string, Bytes> after,
                    std::string_view privateKey) {
    ZipWriter patch;
    std::string list(kHeading);
    std::size_t fileCount = 0;
    for (auto& [name, content] : after) {
        const std::optional<std::string> replaced = ChangedFrom(before, name, content);
        if (!replaced) continue;
        if (Contains(name, "\n"))
            throw ArgumentError("a patch cannot hold \"{}\": its name has two lines", name);
        list += LineFor(name, content, *replaced) + "\n";
        patch.Add(name, std::move(content));
        ++fileCount;
    }
    patch.Add(kListName, ToBytes(list));
    patch.Add(kSignatureName, ciphers::Sign(AsBytes(list), privateKey), ZipMethod::Stored);
    return {patch.Finish(), fileCount};
}

VerifiedPatch::VerifiedPatch(const std::string& path, std::string_view publicKey)
    : archive_(ZipReader::OpenBytes(files::ReadBytes(path), path)) {
    const std::string list = ReadSignedList(publicKey);
    RequireDistinctNames();
    for (const std::string& line : Split(list, '\n')) {
        if (!line.empty()) Verify(line);
    }
    if (archive_.Entries().size() != files_.size() + 2)
        throw SignatureError("the patch holds files that were not signed");
}

void VerifiedPatch::RequireBase(std::span<const ZipReader> package) const {
    for (const auto& [name, file] : files_) {
        const std::string current = CurrentDigest(package, name);
        if (current != file.before && current != file.digest)
            throw PatchBaseError("the patch is not for this package: {}",
                                 Mismatch(file.entry->name, file.before, current));
    }
}

void VerifiedPatch::MergeInto(ZipWriter& merged, const ZipReader* package) const {
    for (const ZipEntry& entry : package ? package->Entries() : std::span<const ZipEntry>()) {
        if (!files_.contains(ToLower(entry.name))) merged.Copy(*package, entry);
    }
    for (const auto& [name, file] : files_) merged.Copy(archive_, *file.entry);
}

std::string VerifiedPatch::ReadSignedList(std::string_view publicKey) const {
    const ZipEntry* listEntry = archive_.Find(kListName);
    const ZipEntry* signature = archive_.Find(kSignatureName);
    if (!listEntry || !signature) throw SignatureError("the patch is not signed");
    if (std::max(listEntry->size, signature->size) > kLargestList)
        throw FormatError("the patch's list is too large");

    const Bytes list = archive_.Read(*listEntry);
    if (!ciphers::IsSigned(list, archive_.Read(*signature), publicKey))
        throw SignatureError("the patch was not signed with this game's key");
    if (AsText(list).starts_with(kFirstHeading))
        throw PatchBaseError(
            "the patch is of the first kind, which does not say what it replaces: make it again");
    if (!AsText(list).starts_with(kHeading))
        throw SignatureError("the patch was not signed with this game's key");
    return std::string(AsText(list).substr(kHeading.size()));
}

/// A package finds its files without regard to case, so it could hold only one of the two.
void VerifiedPatch::RequireDistinctNames() const {
    std::map<std::string, std::string_view> byLowerName;
    for (const ZipEntry& entry : archive_.Entries()) {
        const auto [other, isNew] = byLowerName.try_emplace(ToLower(entry.name), entry.name);
        if (!isNew)
            throw FormatError("the patch's names \"{}\" and \"{}\" clash: a package tells no case apart",
                              Printable(other->second), Printable(entry.name));
    }
}

void VerifiedPatch::Verify(std::string_view line) {
    std::string_view name = line;
    const std::string_view digest = TakeWord(name);
    const std::string_view size = TakeWord(name);
    const std::string_view before = TakeWord(name);

    if (name.find('\0') != std::string_view::npos)
        throw FormatError("the patch's list names \"{}\", which no package can hold", Printable(name));
    // The size comes first, so that a forged entry is never expanded beyond it.
    const ZipEntry* entry = archive_.Find(name);
    if (!entry || std::to_string(entry->size) != size ||
        LineFor(entry->name, archive_.Read(*entry), before) != line) {
        throw SignatureError("\"{}\" is not the file that was signed", Printable(name));
    }
    files_[ToLower(name)] = {entry, std::string(digest), std::string(before)};
}

}  // namespace Telvar
