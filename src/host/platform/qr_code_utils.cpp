#include "host/platform/qr_code_utils.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/component_type.h"
#include "services/barcode/qr_code.h"
#include "services/camera/camera_texture.h"

namespace Telvar {

using namespace engine;
using namespace services;

namespace {

const RegisterComponent<QRCodeUtils> kRegistration;

constexpr char kScanStep[] = "DecodeQRCode";

struct Scanner {
    Ref<CameraTexture> webCamTexture;
    bool isPauseDecode = false;
    int scanX = 0, scanY = 0, scanWidth = 0, scanHeight = 0;
};

Scanner& State() {
    return Immortal<Scanner>();
}

/// An image without a material gets its own, or every graphic would show the camera.
void ShowOn(ui::Image& image, const Ref<Texture>& texture) {
    image.RequireAlive();
    const Ref<Material> shared = ui::Graphic::DefaultMaterial();
    if (!image.GetMaterial() || image.GetMaterial() == shared) image.SetMaterial(Clone(*shared));
    image.GetMaterial()->SetMainTexture(texture);
}

OptionalText DecodeQRCodeTexture() {
    const auto& [camera, paused, x, y, width, height] = State();
    if (!camera || camera->Width() <= 0 || camera->Height() <= 0) {
        Log::Info("DecodeQRCodeTexture error. webCamTexture is nil.");
        return std::nullopt;
    }
    try {
        OptionalText text = DecodeQrCode(camera->ReadBlock(x, y, width, height), width, height);
        if (!text) Log::Info("QR code Decode result is null!");
        return text;
    } catch (const std::exception& error) {
        Log::Error("Error! DecodeQR error!{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void QRCodeUtils::Describe(Fields<QRCodeUtils>& fields) {
    fields.Message(kScanStep, &QRCodeUtils::DecodeQRCode);
}

bool QRCodeUtils::OpenWebCamera(int width, int height, int fps, int sx, int sy, int swidth, int sheight) {
    Scanner& state = State();
    std::tie(state.scanX, state.scanY, state.scanWidth, state.scanHeight) = std::tie(sx, sy, swidth, sheight);
    for (const CameraDevice& device : CameraDevice::List()) {
        if (device.isFrontFacing) continue;
        CloseWebCamera();
        state.webCamTexture = MakeRef<CameraTexture>(device, width, height, fps);
    }
    const Ref<CameraTexture> camera = state.webCamTexture;
    if (!camera) return false;
    camera->Play();
    ShowOn(*Ref(CameraImage), camera);
    return camera->HasNewFrame();
}

void QRCodeUtils::ShowWebCamera() {
    if (State().webCamTexture) State().webCamTexture->Play();
}

void QRCodeUtils::PauseWebCamera() {
    if (State().webCamTexture) State().webCamTexture->Pause();
}

void QRCodeUtils::StopWebCamera() {
    if (State().webCamTexture) State().webCamTexture->Stop();
}

void QRCodeUtils::CloseWebCamera() {
    StopWebCamera();
    State().webCamTexture = nullptr;
}

void QRCodeUtils::StartDecodeQRCode(float time, float interval) {
    CallLater(kScanStep, time, interval);
}

void QRCodeUtils::StopDecodeQRCode() {
    CancelCalls();
    script::Release(DecodeQRCodeCallback);
}

void QRCodeUtils::PauseDecodeQRCode() {
    PauseWebCamera();
    State().isPauseDecode = true;
}

void QRCodeUtils::ResumeDecodeQRCode() {
    ShowWebCamera();
    State().isPauseDecode = false;
}

void QRCodeUtils::DecodeQRCode() {
    if (State().isPauseDecode) return;
    const OptionalText text = DecodeQRCodeTexture();
    if (const auto callback = DecodeQRCodeCallback; text && callback) callback->Call({*text});
}

Ref<Texture2D> QRCodeUtils::QRCodeEncodeToTexture2D(const std::string& str, int width, int height) {
    if (str.empty() || width <= 0 || height <= 0) return nullptr;
    const BitMatrix code = EncodeQrCode(str, width, height, {.margin = 0, .correction = ErrorCorrection::Q});
    const auto texture = MakeRef<Texture2D>(width, height);
    code.PaintTransposed(*texture);
    return texture;
}

void QRCodeUtils::EncodeToTexture(const std::string& url, ui::RawImage& image, int tem) {
    const Vector2 size = image.Rectangle().LocalRect().Size();
    const auto texture = MakeRef<Texture2D>(Truncate(size.x), Truncate(size.y), TextureFormat::Rgb);
    const auto widened = [tem](double side) { return Truncate(side + tem); };
    EncodeQrCode(url, widened(texture->Width()), widened(texture->Height()))
        .PaintTransposed(*texture, tem >> 1);
    image.SetTexture(texture);
}

}  // namespace Telvar
