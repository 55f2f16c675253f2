/*
 * Checks how signed patches are merged into a zip package: what is accepted, what is refused and
 * with which error, and that a failed merge leaves the package as it was. The fixture puts a
 * package into a temporary folder, and its helpers write a patch, merge it and read the package
 * back as a set of names and contents. The tests cover merges at the same time, altered patches,
 * writes cut short, patches for another release, and a package that stands over others in a list.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "base/ciphers.h"
#include "base/encodings.h"
#include "base/files.h"
#include "native/entry_points.h"
#include "support/matchers.h"
#include "support/patch_keys.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

const FileSet kOld = {{"kept", "kept"}, {"changed", "old"}};
// Replaces one file and adds one, whose name has a blank in it, so a reader of the patch list must
// take the name as the rest of the line.
const FileSet kChanges = {{"changed", "new"}, {"with blank", "added"}};
const FileSet kNew = {{"kept", "kept"}, {"changed", "new"}, {"with blank", "added"}};

/// Three releases of a game's package.
const FileSet k10 = kOld;
const FileSet k11 = kNew;
// Differs from the first release in all three files, but from the second only in "kept" and
// "changed".
const FileSet k12 = {{"kept", "kept at last"}, {"changed", "newer"}, {"with blank", "added"}};

/// As the tool made patches before they said what they replace: the lines are "DIGEST SIZE NAME".
std::string FirstKindPatchOf(const FileSet& changes) {
    ZipWriter patch;
    std::string list = "telvar patch 1\n";
    for (const auto& [name, content] : changes) {
        list += fmt::format("{} {} {}\n", ToHex(ciphers::Sha256(ToBytes(content))), content.size(), name);
        patch.Add(name, ToBytes(content));
    }
    patch.Add(".patch/list", ToBytes(list));
    patch.Add(".patch/signature", ciphers::Sign(ToBytes(list), kPrivateKey), ZipMethod::Stored);
    return std::string(AsText(patch.Finish()));
}

class PackageMerge : public testing::Test {
protected:
    // The option outlives a test and one test changes it, so it is set anew for each.
    PackageMerge() { zt_SetOption(zt_kPatchPublicKey, kPublicKey.c_str()); }

    // The return value and the last error must agree: 1 goes with zt_kMerged and with nothing
    // else.
    int MergeFile(const std::string& path) const {
        const int result = zt_ZTP_PackagePatch((folder / "target").c_str(), path.c_str());
        const int error = zt_ZTP_PackageGetLastError(nullptr, 0);
        EXPECT_EQ(result == 1, error == zt_kMerged);
        return error;
    }
    // Writes the patch each time, since a successful merge removes the file.
    int Merge(const std::string& patch) const { return MergeFile(folder.Write("patch", patch)); }
    FileSet Package() const { return FilesOf(ZipReader::OpenFile(package)); }

    static std::string LastErrorText() {
        std::array<char, 2048> text{};
        zt_ZTP_PackageGetLastError(text.data(), text.size());
        return text.data();
    }

    TempFolder folder;
    // Must stay below the folder, which has to exist when this is initialised.
    const std::string package = folder.Write("target/res.ztp", ZipOf(kOld));
};

TEST_F(PackageMerge, PatchesAddUpEvenWhenMergedAtOnce) {
    FileSet expected = kOld;
    {
        // Leaving the inner block joins the threads, so the package is read only after the last
        // merge. All four patches are made from kOld and still fit one after another, because each
        // adds a name of its own.
        std::vector<std::jthread> mergers;
        for (const std::string name : {"a", "b", "c", "d"}) {
            expected[name] = name;
            // The capture writes the patch before the thread starts.
            mergers.emplace_back(
                [this, path = folder.Write(name, PatchOf({{name, name}}, kOld))] { MergeFile(path); });
        }
    }
    EXPECT_EQ(Package(), expected);
    EXPECT_EQ(ZipReader::OpenFile(package).Find("kept")->method, ZipMethod::Stored);
}

TEST_F(PackageMerge, ADamagedPackageDoesNotBlockUpdates) {
    // A package that cannot be read counts as empty, so a patch made from nothing fits and the
    // result holds its files alone.
    folder.Write("target/res.ztp", "rubbish");
    EXPECT_EQ(Merge(PatchOf(kChanges, {})), zt_kMerged);
    EXPECT_EQ(Package(), kChanges);
}

TEST_F(PackageMerge, OnlyWhatWasSignedIsMerged) {
    const std::string good = PatchOf(kChanges, kOld);
    // Repacks the good patch with one entry replaced, added or, without content, removed. The
    // other entries stay, so the zip is sound and only the signature or the digests can give the
    // change away.
    const auto with = [&](const std::string& name, const OptionalText& content) {
        FileSet files = FilesOf(ZipReader::OpenBytes(ToBytes(good), "patch"));
        files.erase(name);
        if (content) files[name] = *content;
        return ZipOf(files);
    };
    const std::tuple<const char*, std::string, int> kCases[] = {
        {"empty", "", zt_kPatchUnreadable},
        {"truncated", good.substr(0, good.size() - 30), zt_kPatchUnreadable},
        {"unsigned", ZipOf(kChanges), zt_kPatchNotSigned},
        {"a stranger's", PatchOf(kChanges, kOld, kStrangersKey), zt_kPatchNotSigned},
        {"file altered", with("changed", "bad"), zt_kPatchNotSigned},
        {"file added", with("more", "bad"), zt_kPatchNotSigned},
        {"file removed", with("changed", {}), zt_kPatchNotSigned},
        {"list altered", with(".patch/list", "telvar patch 1\n"), zt_kPatchNotSigned},
        {"signature emptied", with(".patch/signature", ""), zt_kPatchNotSigned},
    };
    for (const auto& [name, patch, error] : kCases) {
        EXPECT_EQ(Merge(patch), error) << name;
        EXPECT_EQ(Package(), kOld) << name;
    }
    // The text must be cut to 30 bytes with its closing zero, and name the option early enough to
    // survive the cut.
    for (const char* key : {"", "not a key"}) {
        zt_SetOption(zt_kPatchPublicKey, key);
        EXPECT_EQ(Merge(good), zt_kNoKey);
        char text[30];
        zt_ZTP_PackageGetLastError(text, sizeof text);
        EXPECT_THAT(text, HasSubstr("patchPublicKey"));
    }
    // The same patch merges once the key is back, so the refusals came from the key alone.
    zt_SetOption(zt_kPatchPublicKey, kPublicKey.c_str());
    EXPECT_EQ(Merge(good), zt_kMerged);
    EXPECT_EQ(Package(), kNew);
}

TEST_F(PackageMerge, AFullDiskOrAKillAnywhereLeavesTheOldPackage) {
    const std::string patch = folder.Write("patch", PatchOf(kChanges, kOld));
    ASSERT_EQ(MergeFile(patch), zt_kMerged);
    EXPECT_FALSE(files::IsFile(patch));  // A merged patch is done with; one that failed stays.
    // The size of the finished package bounds the loop below: with any smaller limit the merge
    // cannot complete. The old package and the patch are then put back, as the first merge used
    // them up.
    const rlim_t size = files::ReadBytes(package).size();
    folder.Write("target/res.ztp", ZipOf(kOld));
    folder.Write("patch", PatchOf(kChanges, kOld));

    for (rlim_t room = 0; room < size; room += 17) {
        for (const bool killed : {false, true}) {
            // A child process takes the file size limit and the signal, so the test itself is not
            // affected.
            const pid_t child = fork();
            if (child == 0) {
                // A write past the limit raises SIGXFSZ. Ignored, it makes the write fail as on a
                // full disk; with the handler, the process dies in the middle of writing. The plus
                // turns the lambda into a function pointer, so that both branches have one type.
                std::signal(SIGXFSZ, killed ? +[](int) { raise(SIGKILL); } : SIG_IGN);
                const rlimit limit{room, room};
                setrlimit(RLIMIT_FSIZE, &limit);
                // Leaves without the cleanup at exit, which belongs to the parent.
                _exit(MergeFile(patch));
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(killed ? WIFSIGNALED(status) : WEXITSTATUS(status) == zt_kPackageNotWritten) << room;
            ASSERT_EQ(Package(), kOld) << room;
        }
    }
    // The patch has outlived all the failures, and after this merge no partly written file may be
    // left beside the package.
    EXPECT_EQ(MergeFile(patch), zt_kMerged);
    EXPECT_EQ(Package(), kNew);
    EXPECT_THAT(files::ListRecursively(folder / "target"), ElementsAre("res.ztp"));
}

TEST_F(PackageMerge, APatchFitsOnlyThePackageThatItWasMadeFrom) {
    struct Case {
        const char* name;
        FileSet package;
        std::vector<std::string> patches;
        FileSet after;
        const char* refusal = nullptr;  ///< Of the last patch: the file that it does not fit, or why.
    };
    const std::string from10to11 = PatchFrom(k10, k11);
    // A patch fits if the files it touches are as it expects or already as it leaves them, so
    // merging it twice succeeds. On the third release "changed" holds "newer", which is neither
    // "old" nor "new", so the older patch is refused by that name. A file to be added may not be
    // there with other content.
    const Case kCases[] = {
        {"made from it", k10, {from10to11}, k11},
        {"merged twice", k10, {from10to11, from10to11}, k11},
        {"one after another", k10, {from10to11, PatchFrom(k11, k12)}, k12},
        {"over two releases", k10, {PatchFrom(k10, k12)}, k12},
        {"older, on a newer package", k12, {from10to11}, k12, "\"changed\""},
        {"ahead of its turn", k10, {PatchFrom(k11, k12)}, k10, "\"changed\""},
        {"a file it replaces is gone", {{"kept", "kept"}}, {from10to11}, {{"kept", "kept"}}, "\"changed\""},
        {"a file it adds is there already",
         {{"changed", "old"}, {"with blank", "other"}},
         {from10to11},
         {{"changed", "old"}, {"with blank", "other"}},
         "\"with blank\""},
        {"of the first kind", k10, {FirstKindPatchOf(kChanges)}, k10, "first kind"},
    };
    for (const auto& [name, before, patches, after, refusal] : kCases) {
        folder.Write("target/res.ztp", ZipOf(before));
        int result = zt_kMerged;
        // Only the last result counts; earlier patches just prepare the package.
        for (const std::string& patch : patches) result = Merge(patch);
        EXPECT_EQ(result, refusal ? zt_kPatchNotForPackage : zt_kMerged) << name;
        if (refusal) {
            EXPECT_THAT(LastErrorText(), HasSubstr(refusal)) << name;
        }
        EXPECT_EQ(Package(), after) << name;
    }
}

TEST_F(PackageMerge, AFolderPackageIsCheckedOverThePackagesListedBeforeIt) {
    const std::string shipped = folder.Write("shipped.ztp", ZipOf(k10));
    const std::string update = folder / "target/res.ztp";
    std::filesystem::remove(update);
    const auto list = [](std::vector<std::string> paths) {
        std::vector<const char*> addresses;
        for (const std::string& path : paths) addresses.push_back(path.c_str());
        ASSERT_EQ(luaopen_zt_netio_forlua_c(nullptr, addresses.data(), static_cast<int>(addresses.size()), 0),
                  1);
    };
    // The second path is spelled differently from the one used for merging, yet must be recognised
    // as the same file.
    list({shipped, folder / "target/../target/res.ztp"});

    // Without an update the game sees the first release, so a patch from the second does not fit,
    // and no file may be created. The next patch fits over the shipped package, and the update
    // then holds only the changes. From there on the second release is what patches are checked
    // against.
    EXPECT_EQ(Merge(PatchFrom(k11, k12)), zt_kPatchNotForPackage);
    EXPECT_FALSE(files::IsFile(update));
    EXPECT_EQ(Merge(PatchFrom(k10, k11)), zt_kMerged);
    EXPECT_EQ(Package(), kChanges);
    EXPECT_EQ(Merge(PatchFrom(k10, k12)), zt_kPatchNotForPackage);
    EXPECT_EQ(Merge(PatchFrom(k11, k12)), zt_kMerged);
    EXPECT_EQ(Package(), k12);

    // A folder that the game does not read stands over nothing.
    list({shipped});
    // The shipped files no longer count for this folder, so the patch that fitted above finds
    // nothing to replace.
    std::filesystem::remove(update);
    EXPECT_EQ(Merge(PatchFrom(k10, k11)), zt_kPatchNotForPackage);
}

}  // namespace
}  // namespace Telvar::test
