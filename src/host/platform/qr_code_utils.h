#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "script/reference.h"

namespace Telvar {

/// Scans QR codes with the rear camera, and draws them into textures. There is one camera for all; a
/// component is only needed to time the scanning.
class QRCodeUtils final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<QRCodeUtils>& fields);

    /// Its material shows the camera's picture.
    static inline Ref<engine::ui::Image> CameraImage;

    /// Is given the text each time a scan finds one.
    static inline Ref<script::Function> DecodeQRCodeCallback;

    /// Opens the last rear camera. The last four are the rectangle to scan, from the picture's bottom left.
    /// Answers whether a frame has arrived already, so false is no failure.
    static bool OpenWebCamera(int width, int height, int fps, int sx, int sy, int swidth, int sheight);
    static void ShowWebCamera();   ///< Starts the open camera; nothing while none is open.
    static void PauseWebCamera();  ///< Pauses the open camera; nothing while none is open.
    static void StopWebCamera();   ///< Stops the open camera; nothing while none is open.
    static void CloseWebCamera();  ///< Stops the camera and forgets it.

    /// Scans after `time` seconds, and then every `interval`. Stopping also releases the callback.
    void StartDecodeQRCode(float time, float interval);
    void StopDecodeQRCode();  ///< Ends the scans, and releases and clears `DecodeQRCodeCallback`.
    /// Pauses the camera, and the scans until ResumeDecodeQRCode; the timer goes on.
    static void PauseDecodeQRCode();
    static void ResumeDecodeQRCode();  ///< Starts the camera again, and the scans.

    /// Without a margin. None for an empty text, or a side below 1.
    static Ref<engine::Texture2D> QRCodeEncodeToTexture2D(const std::string& str, int width, int height);

    /// The code is made `tem` pixels larger than the image, and half of that is cut from each side.
    static void EncodeToTexture(const std::string& url, engine::ui::RawImage& image, int tem);

private:
    void DecodeQRCode();
};

}  // namespace Telvar
