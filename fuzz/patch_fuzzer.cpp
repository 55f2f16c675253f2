// A downloaded patch. Whatever is done to it, the package ends up as it was or as the signer meant it.

#include "base/files.h"
#include "fuzzer.h"
#include "native/entry_points.h"
#include "support/patch_keys.h"

namespace Telvar::fuzz {
namespace {

// Together with kChanges this covers a file that stays, one that is replaced and one that is
// added.
const test::FileSet kOld = {{"kept", "kept"}, {"changed", "old"}};
const test::FileSet kChanges = {{"changed", "new"}, {"added", std::string(200, 'x')}};

}  // namespace

std::vector<std::string> Seeds() {
    const std::string patch = test::PatchOf(kChanges, kOld);
    // After the good patch come the same files zipped anew, a patch signed with another key, and
    // one made for a package with different old content.
    return {patch, test::ZipOf(test::FilesOf(ZipReader::OpenBytes(ToBytes(patch), "seed"))),
            test::PatchOf({{"changed", "forged"}}, kOld, test::kStrangersKey),
            test::PatchOf(kChanges, {{"changed", "older"}})};
}

void Try(std::string_view input) {
    static const std::string old = test::ZipOf(kOld);
    // A patch changes the package in place, so the old one is written again for each input.
    const std::string package = WriteScratch("game/res.ztp", old);
    zt_SetOption(zt_kPatchPublicKey, test::kPublicKey.c_str());

    // The return value decides which content is expected: kOld as it is, or kOld with kChanges
    // laid over it.
    test::FileSet expected = kOld;
    if (zt_ZTP_PackagePatch(Scratch("game").c_str(), WriteScratch("patch", input).c_str())) {
        for (const auto& [name, content] : kChanges) expected[name] = content;
    }
    test::FileSet found;
    Require(!Refuses([&] { found = test::FilesOf(ZipReader::OpenFile(package)); }),
            "the package can be read");
    Require(found == expected, "the package is wholly old or wholly new");
}

}  // namespace Telvar::fuzz
