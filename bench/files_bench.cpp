/*
 * Measures reading and finding files in a package inside an application archive, and merging a
 * patch into a package. Install builds such an archive on disk and opens it through the Android
 * file utilities; reads are compared with libzip working on the same archive. The merge is
 * compared with compressing the whole package afresh. The contents come from Scripts, which gives
 * the same texts for the same count.
 */
#include <zip.h>

#include <random>

#include "base/files.h"
#include "bench.h"
#include "engine/scene/application.h"
#include "host/core/file_utils_variants.h"
#include "host/core/game_world.h"
#include "host/core/telvar_lua_dll.h"
#include "support/patch_keys.h"
#include "support/temp_folder.h"

namespace Telvar::bench {
namespace {

constexpr int kFiles = 10'000;

std::string NameOf(int file) {
    // File 1234 becomes lua/arm64/module12/file1234.luac, so a directory holds at most 100 files.
    return fmt::format("lua/arm64/module{}/file{}.luac", file / 100, file);
}

/// About 2 KiB each, and as compressible as scripts are.
test::FileSet Scripts(int count) {
    // The generator starts from its default seed, so the texts are the same in each call.
    std::minstd_rand random;
    test::FileSet scripts;
    for (int i = 0; i < count; ++i) {
        std::string& text = scripts[NameOf(i)];
        // Stops after the first whole line that brings the text to 2,048 bytes or more.
        while (text.size() < 2048)
            text += fmt::format("local v{} = call({})\n", random() % 50, random() % 1000);
    }
    return scripts;
}

/// Opens an application archive with a package of that many files, and as many more beside it.
Ref<FileUtils> Install(const test::TempFolder& folder, int count) {
    const std::string package = test::ZipOf(Scripts(count), ZipMethod::Deflated);
    test::FileSet shipped = {{"assets/res.ztp", package}};
    // Indexing alone adds the entry, with empty contents.
    for (int i = 0; i < count; ++i) shipped[fmt::format("assets/archive{}", i)];
    engine::Application::Configure(
        {engine::Platform::Android, folder.Write("base.apk", test::ZipOf(shipped)), "", folder / "data"});

    const char* packages[] = {"apk:res.ztp"};
    TelvarLuaDLL::luaopen_zt_netio_forlua_c(nullptr, packages, 1, 0);
    const Ref<FileUtils> files = MakeRef<FileUtilsAndroid>();
    files->init();
    files->IsReadZtp = GameWorld::ZtpIsBeInit = true;
    return files;
}

void ReadWithLibzip(zip_t* package, const std::string& name) {
    zip_stat_t entry;
    // The lookup by name is part of the timed work, as getFileData starts from a name too.
    zip_stat(package, name.c_str(), 0, &entry);
    Bytes bytes(entry.size + 1);  // Reading past the end has the checksum compared.
    zip_file_t* file = zip_fopen_index(package, entry.index, 0);
    DoNotOptimize(zip_fread(file, bytes.data(), bytes.size()));
    zip_fclose(file);
}

void CompareReads() {
    const test::TempFolder folder;
    const Ref<FileUtils> files = Install(folder, kFiles);
    zip_t* archive = zip_open((folder / "base.apk").c_str(), ZIP_RDONLY, nullptr);
    // Opens the package within the archive without unpacking it to disk. It reads through the
    // archive, which must therefore stay open until the package has been discarded.
    zip_source_t* inner =
        zip_source_zip(archive, archive, zip_name_locate(archive, "assets/res.ztp", 0), 0, 0, -1);
    zip_t* package = zip_open_from_source(inner, ZIP_RDONLY, nullptr);
    std::vector<std::string> names;
    // The names are made beforehand, so that formatting them is not timed.
    for (int i = 0; i < kFiles; ++i) names.push_back(NameOf(i));

    Compare(
        "read of each of 10,000 files, against libzip",
        [&] {
            for (const std::string& name : names) DoNotOptimize(files->getFileData(name).value());
        },
        [&] {
            for (const std::string& name : names) ReadWithLibzip(package, name);
        },
        kFiles, 1.1);
    zip_discard(package);
    zip_discard(archive);
}

double ExistenceTestAmong(int count) {
    const test::TempFolder folder;
    const Ref<FileUtils> files = Install(folder, count);
    // Three cases: the last script in the package, a file beside the package whose name is written
    // here with a capital that the shipped one lacks, and a name that was not shipped.
    const std::string names[] = {NameOf(count - 1), fmt::format("Archive{}", count - 1), "missing"};
    constexpr int kRounds = 1000;
    return Measure(
        [&] {
            for (int i = 0; i < kRounds; ++i) {
                for (const std::string& name : names) DoNotOptimize(files->isFileExist(name));
            }
        },
        kRounds * std::size(names));
}

const Group kPackages("Packages", [] {
    CompareReads();
    ReportRatio("existence test among 10,000 files, against 100", ExistenceTestAmong(kFiles),
                ExistenceTestAmong(100), 1.5);
});

const Group kMerge("Patch merge", [] {
    const test::TempFolder folder;
    const test::FileSet scripts = Scripts(kFiles);
    const std::string package = folder / "res.ztp";
    const auto compressAll = [&] { files::Replace(package, test::ZipOf(scripts, ZipMethod::Deflated)); };
    const std::string unchanged = test::ZipOf(scripts, ZipMethod::Deflated);
    // The patch changes one file of the 10,000, while the baseline compresses all of them.
    const std::string patchBytes = test::PatchOf({{NameOf(0), "changed"}}, scripts);
    const std::string patch = folder / "patch";
    // A merge changes the package and removes its patch, so each round starts from both again.
    const auto layOut = [&] {
        files::Replace(package, unchanged);
        files::Replace(patch, patchBytes);
    };
    zt_SetOption(zt_kPatchPublicKey, test::kPublicKey.c_str());
    const auto merge = [&] {
        // A result of 1 is success. Otherwise the reason is fetched and thrown, so a merge that
        // did not happen fails the group instead of being timed.
        if (zt_ZTP_PackagePatch(folder.Path().c_str(), patch.c_str()) == 1) return;
        char why[256];
        zt_ZTP_PackageGetLastError(why, sizeof why);
        throw IoError("the merge failed: {}", why);
    };
    // One operation is one whole merge, which may take at most half as long as the baseline;
    // layOut runs before each merge, untimed.
    Compare("merge into 10,000 files, against compressing them", merge, compressAll, 1, 0.5, layOut);
});

}  // namespace
}  // namespace Telvar::bench
