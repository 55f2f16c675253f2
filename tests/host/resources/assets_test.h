#pragma once

#include "engine/scene/component_type.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/resources/load_settings.h"
#include "host/resources/resource_mgr.h"
#include "support/game_test.h"

namespace Telvar::test {

/// Gives a template its dependencies.
struct Needs : engine::Component {
    std::vector<Ref<engine::Object>> assets;
    static void Describe(engine::Fields<Needs>& fields) { fields.Add("assets", &Needs::assets); }
};
inline const engine::RegisterComponent<Needs> kNeedsRegistration;

class AssetsTest : public GameTest {
protected:
    using Settings = uLoadAssetDefine;

    void WriteTemplate(const std::string& path, const std::vector<std::string>& needs = {}) const {
        std::vector<std::string> references;
        for (const std::string& need : needs) references.push_back(fmt::format(R"({{"asset": "{}"}})", need));
        Write("assets/" + path + ".prefab",
              fmt::format(R"({{"name": "{}", "components": [{{"type": "Needs", "assets": [{}]}}]}})", path,
                          Join(references, ",")));
    }

    /// As a patch would: the file takes the place of the shipped archive.
    void Patch(const std::string& key, std::string_view content) const {
        folder.Write("data/qelvo/dev/" + key, content);
    }

    /// Its end is noted in `heard`, as the asset's name, the text given or "nil".
    void Request(const std::string& archive, const std::string& assetName = "") {
        AssetBundleLoader::Load(archive, assetName, nullptr, [this](const Variant& asset, const Variant&) {
            const auto object = asset.Object<engine::Object>();
            heard.push_back(object ? object->Name() : asset.TryAs<std::string>().value_or("nil"));
        });
    }

    static void Drain() {
        for (int frames = 0; frames < 2000 && Manager().taskCount() > 0; ++frames) RunFrames();
        ASSERT_EQ(Manager().taskCount(), 0);
    }

    /// In one long frame.
    static void Pass(double seconds) {
        engine::Time::SetStep(seconds);
        RunFrames();
        engine::Time::SetStep(kStep);
    }

    static ResourceMgr& Manager() { return ResourceMgr::Instance(); }

    std::vector<std::string> heard;
};

}  // namespace Telvar::test
