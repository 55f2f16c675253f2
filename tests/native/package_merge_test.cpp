#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "base/files.h"
#include "native/entry_points.h"
#include "support/matchers.h"
#include "support/patch_keys.h"
#include "support/temp_folder.h"

namespace Telvar::test {
namespace {

const FileSet kOld = {{"kept", "kept"}, {"changed", "old"}};
const FileSet kChanges = {{"changed", "new"}, {"with blank", "added"}};
const FileSet kNew = {{"kept", "kept"}, {"changed", "new"}, {"with blank", "added"}};

class PackageMerge : public testing::Test {
protected:
    PackageMerge() { zt_SetOption(zt_kPatchPublicKey, kPublicKey.c_str()); }

    int MergeFile(const std::string& path) const {
        const int result = zt_ZTP_PackagePatch((folder / "target").c_str(), path.c_str());
        const int error = zt_ZTP_PackageGetLastError(nullptr, 0);
        EXPECT_EQ(result == 1, error == zt_kMerged);
        return error;
    }
    int Merge(const std::string& patch) const { return MergeFile(folder.Write("patch", patch)); }
    FileSet Package() const { return FilesOf(ZipReader::OpenFile(package)); }

    TempFolder folder;
    const std::string package = folder.Write("target/res.ztp", ZipOf(kOld));
};

TEST_F(PackageMerge, PatchesAddUpEvenWhenMergedAtOnce) {
    FileSet expected = kOld;
    {
        std::vector<std::jthread> mergers;
        for (const std::string name : {"a", "b", "c", "d"}) {
            expected[name] = name;
            mergers.emplace_back(
                [this, path = folder.Write(name, PatchOf({{name, name}}))] { MergeFile(path); });
        }
    }
    EXPECT_EQ(Package(), expected);
    EXPECT_EQ(ZipReader::OpenFile(package).Find("kept")->method, ZipMethod::Stored);
}

TEST_F(PackageMerge, ADamagedPackageDoesNotBlockUpdates) {
    folder.Write("target/res.ztp", "rubbish");
    EXPECT_EQ(Merge(PatchOf(kChanges)), zt_kMerged);
    EXPECT_EQ(Package(), kChanges);
}

TEST_F(PackageMerge, OnlyWhatWasSignedIsMerged) {
    const std::string good = PatchOf(kChanges);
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
        {"a stranger's", PatchOf(kChanges, kStrangersKey), zt_kPatchNotSigned},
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
    for (const char* key : {"", "not a key"}) {
        zt_SetOption(zt_kPatchPublicKey, key);
        EXPECT_EQ(Merge(good), zt_kNoKey);
        char text[30];
        zt_ZTP_PackageGetLastError(text, sizeof text);
        EXPECT_THAT(text, HasSubstr("patchPublicKey"));
    }
    zt_SetOption(zt_kPatchPublicKey, kPublicKey.c_str());
    EXPECT_EQ(Merge(good), zt_kMerged);
    EXPECT_EQ(Package(), kNew);
}

TEST_F(PackageMerge, AFullDiskOrAKillAnywhereLeavesTheOldPackage) {
    const std::string patch = folder.Write("patch", PatchOf(kChanges));
    ASSERT_EQ(MergeFile(patch), zt_kMerged);
    const rlim_t size = files::ReadBytes(package).size();
    folder.Write("target/res.ztp", ZipOf(kOld));

    for (rlim_t room = 0; room < size; room += 17) {
        for (const bool killed : {false, true}) {
            const pid_t child = fork();
            if (child == 0) {
                std::signal(SIGXFSZ, killed ? +[](int) { raise(SIGKILL); } : SIG_IGN);
                const rlimit limit{room, room};
                setrlimit(RLIMIT_FSIZE, &limit);
                _exit(MergeFile(patch));
            }
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(killed ? WIFSIGNALED(status) : WEXITSTATUS(status) == zt_kPackageNotWritten) << room;
            ASSERT_EQ(Package(), kOld) << room;
        }
    }
    EXPECT_EQ(MergeFile(patch), zt_kMerged);
    EXPECT_EQ(Package(), kNew);
    EXPECT_THAT(files::ListRecursively(folder / "target"), ElementsAre("res.ztp"));
}

}  // namespace
}  // namespace Telvar::test
