#include "base/patch_file.h"

#include "base/ciphers.h"
#include "base/encodings.h"
#include "base/files.h"
#include "base/text.h"

namespace Telvar {
namespace {

constexpr std::string_view kListName = ".patch/list";
constexpr std::string_view kSignatureName = ".patch/signature";

/// Keeps a signature that the key made for any other purpose from passing for a patch's.
constexpr std::string_view kHeading = "telvar patch 1\n";

/// The list has to be read before it can be trusted.
constexpr std::uint64_t kLargestList = 64 << 20;

/// "DIGEST SIZE NAME".
std::string LineFor(std::string_view name, ByteView content) {
    return fmt::format("{} {} {}", ToHex(ciphers::Sha256(content)), content.size(), name);
}

/// Takes a word and its blank off the front.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

}  // namespace

Bytes MakePatch(std::map<std::string, Bytes> files, std::string_view privateKey) {
    ZipWriter patch;
    std::string list(kHeading);
    for (auto& [name, content] : files) {
        if (Contains(name, "\n"))
            throw ArgumentError("a patch cannot hold \"{}\": its name has two lines", name);
        list += LineFor(name, content) + "\n";
        patch.Add(name, std::move(content));
    }
    patch.Add(kListName, ToBytes(list));
    patch.Add(kSignatureName, ciphers::Sign(AsBytes(list), privateKey), ZipMethod::Stored);
    return patch.Finish();
}

VerifiedPatch::VerifiedPatch(const std::string& path, std::string_view publicKey)
    : archive_(ZipReader::OpenBytes(files::ReadBytes(path), path)) {
    for (const std::string& line : Split(ReadSignedList(publicKey), '\n')) {
        if (!line.empty()) Verify(line);
    }
    if (archive_.Entries().size() != files_.size() + 2)
        throw SignatureError("the patch holds files that were not signed");
}

void VerifiedPatch::MergeInto(ZipWriter& merged, const ZipReader* package) const {
    for (const ZipEntry& entry : package ? package->Entries() : std::span<const ZipEntry>()) {
        if (!files_.contains(ToLower(entry.name))) merged.Copy(*package, entry);
    }
    for (const auto& [name, entry] : files_) merged.Copy(archive_, *entry);
}

std::string VerifiedPatch::ReadSignedList(std::string_view publicKey) const {
    const ZipEntry* listEntry = archive_.Find(kListName);
    const ZipEntry* signature = archive_.Find(kSignatureName);
    if (!listEntry || !signature) throw SignatureError("the patch is not signed");
    if (std::max(listEntry->size, signature->size) > kLargestList)
        throw FormatError("the patch's list is too large");

    const Bytes list = archive_.Read(*listEntry);
    if (!ciphers::IsSigned(list, archive_.Read(*signature), publicKey) ||
        !AsText(list).starts_with(kHeading)) {
        throw SignatureError("the patch was not signed with this game's key");
    }
    return std::string(AsText(list).substr(kHeading.size()));
}

void VerifiedPatch::Verify(std::string_view line) {
    std::string_view name = line;
    TakeWord(name);
    const std::string_view size = TakeWord(name);

    // The size comes first, so that a forged entry is never expanded beyond it.
    const ZipEntry* entry = archive_.Find(name);
    if (!entry || std::to_string(entry->size) != size ||
        LineFor(entry->name, archive_.Read(*entry)) != line) {
        throw SignatureError("\"{}\" is not the file that was signed", name);
    }
    files_[ToLower(name)] = entry;
}

}  // namespace Telvar
