#include "engine/assets/archive.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "base/error.h"
#include "base/log.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/assets/archive_files.h"
#include "engine/assets/builtin_resources.h"
#include "engine/scene/scene_manager.h"

namespace Telvar::engine {
namespace {

using Candidates = std::span<const ArchiveFiles::Candidate>;

/// The mounted archives. Only the main thread changes them; workers may Follow.
struct Mounts {
    struct Target {
        Archive* archive;
        std::shared_ptr<ArchiveFiles> files;
        std::string name;
    };

    std::optional<Target> Follow(std::string_view reference) {
        const std::lock_guard lock(mutex);
        const auto address =
            AssetAddress::Of(reference, [&](const auto& key) { return byKey.contains(key); });
        if (!address) return std::nullopt;
        const auto& [archive, files] = byKey.at(address->key);
        return Target{archive, files, address->name};
    }

    std::mutex mutex;
    std::unordered_map<std::string, std::pair<Archive*, std::shared_ptr<ArchiveFiles>>> byKey;
    std::vector<Archive*> withScenes;
};

bool IsScene(std::string_view path) {
    return ToLower(ExtensionOf(path)) == ".scene";
}

/// Decodes the files that a name means, and all that they lead to.
void DecodeAhead(std::shared_ptr<ArchiveFiles> first, std::string name) {
    std::vector<Mounts::Target> targets{{nullptr, std::move(first), std::move(name)}};
    std::set<std::string> followed;
    while (!targets.empty()) {
        const Mounts::Target target = std::move(targets.back());
        targets.pop_back();
        std::set<int> files;
        target.files->Search(target.name, [&](Candidates candidates) {
            for (const ArchiveFiles::Candidate& candidate : candidates) files.insert(candidate.file);
            return true;
        });
        for (const int file : files) {
            const auto outline = target.files->Outline(file);
            for (const std::string& reference : outline->references) {
                if (!followed.insert(reference).second) continue;
                if (auto next = Immortal<Mounts>().Follow(reference)) targets.push_back(*std::move(next));
            }
        }
    }
}

/// A field may ask for a component and name a template that has one.
template <class Load>
Ref<Object> LoadReferred(std::string_view reference, const Type& type, const Load& load) {
    if (Ref<Object> asset = load(&type)) return asset;
    if (const auto object = load(&TypeOf<SceneObject>()).template As<SceneObject>()) {
        if (Ref<Object> component = object->GetComponent(type)) return component;
    }
    throw FormatError("there is no {} \"{}\"", type.Name(), reference);
}

}  // namespace

class Archive::Links final : public AssetLinks {
public:
    Links(Archive& archive, int file, Slot& slot) : archive_(archive), file_(file), slot_(slot) {}

    Ref<Object> Find(std::string_view reference, const Type& type) override {
        return Archive::Resolve(reference, type);
    }

    Ref<Object> Resolve(const JsonNode& node, const Type& type) override {
        const JsonNode reference = node["asset"];
        const std::string& path = reference.AsText();
        try {
            return Find(path, type);
        } catch (const Error& error) {
            reference.Fail(error.what());
        }
    }

    Ref<Object> Sibling(std::string_view name, const Type& type) override {
        const auto outline = archive_.files_->Outline(file_);
        for (int i = 0; i < std::ssize(outline->offers); ++i) {
            const AssetOffer& offer = outline->offers[i];
            if (offer.name == name && *offer.type == type) return archive_.Build(file_, i);
        }
        throw FormatError("{} has no {} \"{}\"", archive_.files_->Paths()[file_], type.Name(), name);
    }

    void Announce(Object& asset) override { slot_.unfinished = &asset; }

private:
    Archive& archive_;
    int file_;
    Slot& slot_;
};

Ref<Archive> Archive::Open(const std::string& path) {
    try {
        return MakeRef<Archive>(ArchiveFiles::Open(path));
    } catch (const Error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

Ref<ArchiveRequest> Archive::OpenAsync(std::string path) {
    return MakeRef<ArchiveRequest>(std::move(path));
}

Archive::Archive(std::shared_ptr<ArchiveFiles> files) : files_(std::move(files)) {
    std::ranges::copy_if(files_->Paths(), std::back_inserter(scenePaths_), IsScene);
}

Archive::~Archive() {
    Release();
}

void Archive::Mount(std::string key) {
    [[maybe_unused]] static const bool known = (SceneManager::AddSource(FindScene), true);
    RequireAlive();
    if (!key_.empty()) throw StateError("the archive \"{}\" is mounted already", key_);
    key_ = std::move(key);
    SetName(key_);

    Mounts& mounts = Immortal<Mounts>();
    const std::lock_guard lock(mounts.mutex);
    mounts.byKey[key_] = {this, files_};
    if (IsStreamedScene()) mounts.withScenes.push_back(this);
}

void Archive::Release() {
    {
        Mounts& mounts = Immortal<Mounts>();
        const std::lock_guard lock(mounts.mutex);
        const auto mount = mounts.byKey.find(key_);
        if (mount != mounts.byKey.end() && mount->second.first == this) mounts.byKey.erase(mount);
        if (IsStreamedScene()) std::erase(mounts.withScenes, this);
    }
    for (auto& [place, slot] : slots_) slot.kept.Abandon();
    slots_.clear();
    files_.reset();
}

Ref<Object> Archive::LoadAsset(std::string_view name, const Type* type) {
    RequireAlive();
    Ref<Object> asset;
    files_->Search(ToLower(name), [&](Candidates candidates) {
        // By type information alone, since an offer must not be built just to learn that it does not fit.
        const auto fitting = std::ranges::find_if(candidates, [&](const ArchiveFiles::Candidate& candidate) {
            return !type || IsKindOf(candidate.type->Info(), type->Info());
        });
        if (fitting != candidates.end()) asset = Build(fitting->file, fitting->offer);
        return bool(asset);
    });
    return asset;
}

Ref<AssetRequest> Archive::LoadAssetAsync(std::string_view name, const Type* type) {
    RequireAlive();
    return MakeRef<AssetRequest>([files = files_, name = ToLower(name)] { DecodeAhead(files, name); },
                                 [self = Ref(this), name = std::string(name), type] {
                                     return self ? self->LoadAsset(name, type) : nullptr;
                                 });
}

Ref<Object> Archive::Build(int file, int offer) {
    Slot& slot = slots_[{file, offer}];
    if (slot.kept.Get()) return slot.kept.Get();
    const std::string& path = files_->Paths()[file];
    if (slot.building) {
        if (!slot.unfinished) throw FormatError("{} needs itself to be built", path);
        slot.handedOutUnfinished = true;
        return slot.unfinished;
    }

    // Building recurses along references, so a hostile file must not choose how deep.
    constexpr int kDeepest = 100;
    static int depth = 0;
    if (depth >= kDeepest) throw FormatError("{} ends too long a chain of references", path);
    const ScopedValue deeper(depth, depth + 1);
    slot = {.kept = {}, .building = true};
    const ScopeExit built([&] { slot.building = false; });

    const auto decoded = files_->Decoded(file);
    const AssetOffer& recipe = decoded->offers.at(offer);
    Links links(*this, file, slot);
    Ref<Object> asset = recipe.build(links);
    if (asset->Name().empty()) {
        asset->SetName(recipe.name.empty() ? std::string(WithoutExtension(LastNameOf(path))) : recipe.name);
    }
    slot.kept = KeptAsset(std::move(asset), !slot.handedOutUnfinished);
    return slot.kept.Get();
}

Ref<Object> Archive::Resolve(std::string_view reference, const Type& type) {
    const std::size_t slash = reference.find('/');
    if (slash != reference.npos && ToLower(reference.substr(0, slash)) == kBuiltinKey) {
        return LoadReferred(reference, type, [&](const Type* wanted) {
            return BuiltinResources::Load(reference.substr(slash + 1), wanted);
        });
    }
    const auto target = Immortal<Mounts>().Follow(reference);
    if (!target) {
        Log::Warning("the archive that holds \"{}\" is not loaded", reference);
        return nullptr;
    }
    return LoadReferred(reference, type,
                        [&](const Type* wanted) { return target->archive->LoadAsset(target->name, wanted); });
}

std::optional<SceneFile> Archive::FindScene(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const Archive* archive : Immortal<Mounts>().withScenes) {
        const ArchiveFiles& files = *archive->files_;
        for (const int file : files.FilesNamed(wanted == archive->key_ ? LastNameOf(wanted) : wanted)) {
            const std::string& path = files.Paths()[file];
            if (IsScene(path)) return SceneFile{JsonNode::Parse(AsText(files.Read(file)), path), Resolve};
        }
    }
    return std::nullopt;
}

void Archive::FreeUnusedAssets() {
    const auto& mounted = Immortal<Mounts>().byKey;
    for (const auto& [key, mount] : mounted) mount.second->Trim();

    // What is freed may have been the last to use something else.
    for (bool freed = true; freed;) {
        freed = KeptAsset::FreeAbandoned();
        for (const auto& [key, mount] : mounted) {
            for (auto& [place, slot] : mount.first->slots_) freed |= slot.kept.FreeIfUnused();
        }
    }
}

ArchiveRequest::ArchiveRequest(std::string path)
    : opened_(std::make_shared<std::shared_ptr<ArchiveFiles>>()) {
    Begin([opened = opened_, path = std::move(path)] { *opened = ArchiveFiles::Open(path); });
}

void ArchiveRequest::Finish() {
    archive_ = MakeRef<Archive>(std::move(*opened_));
}

AssetRequest::AssetRequest(std::function<void()> prepare, Load load) : load_(std::move(load)) {
    Begin(std::move(prepare));
}

}  // namespace Telvar::engine
