/*
 * Locates files for the Windows and Apple desktop programs. Both init methods choose the root of
 * the shipped files and then run the shared FileUtils set-up. On Windows, looked-up names and
 * search paths are first read as GBK and turned into UTF-8, so a folder must be removed in the
 * same encoding in which it was added.
 */
#include <iconv.h>

#include <algorithm>

#include "base/error.h"
#include "base/files.h"
#include "base/scope.h"
#include "engine/scene/application.h"
#include "host/core/file_utils_variants.h"
#include "host/core/game_world.h"

namespace Telvar {

using engine::Application;

bool FileUtilsWin32::init() {
    const bool isUnpacked = Application::IsEditor() && !files::IsFile(GameWorld::GetDefaultZtpFilePath());
    _defaultResRootPath = Application::StreamingPath() + (isUnpacked ? "_Local/" : "/");
    return FileUtils::init();
}

std::string FileUtilsWin32::fullPathForFilename(const std::string& fileName) {
    return FileUtils::fullPathForFilename(utf8Togbk(fileName));
}

void FileUtilsWin32::addSearchPath(const std::string& path) {
    FileUtils::addSearchPath(utf8Togbk(path));
}

void FileUtilsWin32::removeSearchPath(const std::string& path) {
    FileUtils::removeSearchPath(utf8Togbk(path));
}

bool FileUtilsWin32::isFileExist(const std::string& filePath) {
    return IsInPackagesOrOnDevice(filePath);
}

bool FileUtilsWin32::isAseetbundleFileExist(const std::string& filePath) {
    return isFileExist(filePath);
}

bool FileUtilsWin32::isAbsolutePath(const std::string& path) {
    // At least three characters are needed: "C:" alone does not count as absolute, "C:/" does.
    if (path.size() <= 2 || path[1] != ':') return false;
    return (path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z');
}

std::string FileUtilsWin32::utf8Togbk(const std::string& src) {
    if (std::ranges::all_of(src, [](unsigned char byte) { return byte < 0x80; })) return src;
    const iconv_t decoder = iconv_open("UTF-8", "GBK");
    if (decoder == reinterpret_cast<iconv_t>(-1)) throw StateError("this system cannot decode GBK");
    const ScopeExit closer([decoder] { iconv_close(decoder); });

    // A GBK byte never grows to more than three UTF-8 bytes, so the output cannot run full and a
    // stop below means undecodable input.
    std::string input = src, output(src.size() * 3, '\0');
    char *from = input.data(), *to = output.data();
    std::size_t unread = input.size(), room = output.size();
    // iconv stops at a bad byte with all four variables moved past what it converted. That byte
    // becomes '?' and decoding resumes: the bytes 41 FF 42 give "A?B", which leaves 6 of 9 bytes
    // of room and a final size of 3.
    while (iconv(decoder, &from, &unread, &to, &room) == static_cast<std::size_t>(-1) && unread > 0) {
        *to++ = '?';
        --room;
        ++from;
        --unread;
    }
    output.resize(output.size() - room);
    return output;
}

bool FileUtilsMac::init() {
    _defaultResRootPath = Application::StreamingPath() + "/";
    return FileUtils::init();
}

bool FileUtilsMac::isFileExist(const std::string& filePath) {
    return !filePath.empty() && IsInPackagesOrOnDevice(filePath);
}

bool FileUtilsMac::isAseetbundleFileExist(const std::string& filePath) {
    return !filePath.empty() && (files::IsFile(_defaultResRootPath + filePath) ||
                                 files::IsFile(GameWorld::PACTH_DIRECTORY() + filePath));
}

}  // namespace Telvar
