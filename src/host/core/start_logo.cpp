#include "host/core/start_logo.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "host/platform/sdk_interface.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<Splash> kSplash;
const RegisterComponent<StartLogo> kLogo;

/// The least size of the picture's shape that covers the area.
Vector2 Covering(Vector2 picture, Vector2 area) {
    if (picture.y / picture.x > area.y / area.x) return {area.x, picture.y * area.x / picture.x};
    return {picture.x * area.y / picture.y, area.y};
}

}  // namespace

void Splash::StartStep() {
    SceneManager::Load("Logo");
}

void StartLogo::Describe(Fields<StartLogo>& fields) {
    fields.Add("logoImage", &StartLogo::logoImage)
        .Add("channelName", &StartLogo::channelName)
        .Add("channelImage", &StartLogo::channelImage)
        .Add("padImage", &StartLogo::padImage)
        .Add("padScreenRatio", &StartLogo::padScreenRatio)
        .Add("android_scale", &StartLogo::android_scale)
        .Add("ios_scale", &StartLogo::ios_scale);
}

float StartLogo::GetScreenRatio() {
    return Screen::Size().x / Screen::Size().y;
}

void StartLogo::StartStep() {
    if (const Ref<SceneObject> canvas = SceneObject::Find("UI/Canvas"))
        mCanvasRT = RectTransform::Of(*canvas);
    UpdateImage();
}

void StartLogo::UpdateImage() {
    if (!logoImage || !channelName || !channelImage) return;
    logoImage->SetSprite(ChooseSprite());
    UpdateImageSize();
}

Ref<Sprite> StartLogo::ChooseSprite() const {
    const OptionalText channel = SDKInterface::GetLoginChannel();
    for (int i = 0; i < std::min(channelName->Count(), channelImage->Count()); ++i) {
        if (channelName->items[i] == channel) return channelImage->items[i];
    }
    return padImage && padScreenRatio > GetScreenRatio() ? padImage : logoImage->GetSprite();
}

void StartLogo::UpdateImageSize() {
    if (!mCanvasRT || !logoImage || !logoImage->MainTexture()) return;
    RectTransform& logo = logoImage->Rectangle();
    logo.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    logo.SetPivot(Vector2(0.5f));
    switch (ScaleType()) {
        case LogoScaleType::fit:
            return logo.SetSizeDelta(Covering(logoImage->MainTexture()->Size(), mCanvasRT->Size()));
        case LogoScaleType::full: return logo.SetSizeDelta(mCanvasRT->Size());
    }
}

StartLogo::LogoScaleType StartLogo::ScaleType() const {
    switch (Application::RunningPlatform()) {
        case Platform::Android:
        case Platform::Windows:
        case Platform::WindowsEditor: return android_scale;
        case Platform::Ios: return ios_scale;
        default: return LogoScaleType::full;
    }
}

}  // namespace Telvar
