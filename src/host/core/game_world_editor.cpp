/*
 * Helps developers in the editor with a script that checks texts and an index of local resource
 * files. StartEditorTools fills the index and then runs the check on a thread of its own, which
 * does not touch the index. GetResourcesFilePath answers from the index and fills it first if it
 * is empty.
 */
#include <filesystem>
#include <map>
#include <thread>

#include "base/child_process.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/scene/application.h"
#include "host/core/game_world.h"

// The development tools of the editor platforms.

namespace Telvar {
namespace {

using engine::Application;

/// From lower-case names without extension to paths within the project.
struct ResourceList : std::map<std::string, std::string> {};

std::string LocalResourcesFolder() {
    return Application::DataPath() + "/Resources_Local";
}

void CheckChineseTexts(const std::string& script) {
    Log::Info("开始--检测不合理中文");
    // An exception that left this function would end the whole program, since it runs as a
    // thread's entry point.
    try {
        const CommandResult check =
            RunCommand({"python", {files::ToNative(script)}, files::FolderOf(script)});
        if (!check.output.empty()) Log::Error(check.output);
        if (!check.errors.empty()) Log::Info("python执行->不合理解析文件时遇到错误：\n{}", check.errors);
    } catch (const std::exception&) {
        Log::Info("请检测是否正确安装python，并配置环境变量");
    }
    Log::Info("结束--不合理中文检测");
}

}  // namespace

void GameWorld::StartEditorTools() {
    RecursiveResources(LocalResourcesFolder());
    const std::string script = Application::DataPath() + "/../tool/FindAbnormalChineseTool/FindChinese.py";
    // The thread holds its own copy of the path, so it may outlive this call. Nothing waits for
    // it.
    std::thread(CheckChineseTexts, script).detach();
}

void GameWorld::RecursiveResources(const std::string& path) {
    for (const std::string& file : files::ListRecursively(path)) {
        const std::string extension = std::filesystem::path(file).extension();
        if (extension == ".meta") continue;
        const std::string value =
            Replace(Replace(path + "/" + file, "\\", "/"), Application::DataPath(), "Assets");
        // With a data path of "/p/Assets", the file "UI/Icon.png" has the value
        // "Assets/Resources_Local/UI/Icon.png" and, once in lower case, the key "ui/icon".
        const std::string key = Replace(Replace(value, extension, ""), "Assets/Resources_Local/", "");
        // An existing key is kept, so of two files that differ only in case or extension, the
        // first one listed wins.
        Immortal<ResourceList>().emplace(ToLower(key), value);
    }
}

OptionalText GameWorld::GetResourcesFilePath(const std::string& name) {
    const ResourceList& resoureceList = Immortal<ResourceList>();
    if (resoureceList.empty()) RecursiveResources(LocalResourcesFolder());
    const auto entry = resoureceList.find(ToLower(name));
    return entry == resoureceList.end() ? std::nullopt : OptionalText(entry->second);
}

}  // namespace Telvar
