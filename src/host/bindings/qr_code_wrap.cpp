#include "host/bindings/service_wraps.h"
#include "host/platform/qr_code_utils.h"
#include "script/binding.h"

namespace Telvar {

void Telvar_QRCodeUtilsWrap::Register(script::State& state) {
    state.Class<QRCodeUtils, engine::Behaviour>()
        .Variable("CameraImage", &QRCodeUtils::CameraImage)
        .Variable("DecodeQRCodeCallback", &QRCodeUtils::DecodeQRCodeCallback)
        .Static("OpenWebCamera", &QRCodeUtils::OpenWebCamera)
        .Static("ShowWebCamera", &QRCodeUtils::ShowWebCamera)
        .Static("PauseWebCamera", &QRCodeUtils::PauseWebCamera)
        .Static("StopWebCamera", &QRCodeUtils::StopWebCamera)
        .Static("CloseWebCamera", &QRCodeUtils::CloseWebCamera)
        .Method("StartDecodeQRCode", &QRCodeUtils::StartDecodeQRCode)
        .Method("StopDecodeQRCode", &QRCodeUtils::StopDecodeQRCode)
        .Static("PauseDecodeQRCode", &QRCodeUtils::PauseDecodeQRCode)
        .Static("ResumeDecodeQRCode", &QRCodeUtils::ResumeDecodeQRCode)
        .Static("QRCodeEncodeToTexture2D", &QRCodeUtils::QRCodeEncodeToTexture2D)
        .Static("EncodeToTexture", &QRCodeUtils::EncodeToTexture);
}

}  // namespace Telvar
