/*
 * Moves texts, pictures and QR codes between disk, camera and UI for scripts. Pictures pass
 * through a Texture2D that is encoded as JPEG, and their folder is created before the file is
 * written. CopyTexture alone catches an Error here and turns it into a result.
 */
#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/scope.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/application.h"
#include "engine/ui/image.h"
#include "host/core/file_utils.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/utils/common.h"
#include "host/utils/common_data.h"
#include "services/barcode/qr_code.h"

namespace Telvar {

using namespace engine;

void Common::WriteFile(std::string_view path, std::string_view text) {
    files::Replace(path, text);
}

Ref<ByteArray> Common::GetProtoBytes(const std::string& path) {
    std::optional<Bytes> bytes = FileUtils::Instance().getFileData(path);
    // A failed read still gives a ByteArray, with null `data`, so callers must test `data` and not
    // the returned reference.
    return MakeRef<ByteArray>(bytes ? MakeRef<Array<std::uint8_t>>(std::move(*bytes)) : nullptr);
}

Ref<RenderTexture> Common::CaptureCameraTexture(Camera& camera, int width, int height,
                                                const std::string& fileName) {
    const auto photo = MakeRef<Texture2D>(width, height, TextureFormat::Rgb);
    const auto image = MakeRef<RenderTexture>(width, height, 24);
    {
        // The camera draws into `image` only within this block; its former target is back before
        // the pixels are copied to `photo`.
        const ScopedValue aimed(camera.target, image);
        camera.Render();
    }
    Graphics::ReadPixels(*image, *photo);

    const std::string folder = Application::PersistentPath() + "/DCIM";
    const std::string path = folder + "/" + fileName;
    files::CreateFolders(folder);
    files::Replace(path, photo->EncodeJpeg());
    Telvar::Log::Info("截屏了一张照片: {0}", path);
    return image;
}

int Common::CopyTexture(std::string_view source, const std::string& folder, const std::string& fileName) {
    try {
        files::CreateFolders(folder);
        // The two are joined without a separator, so `folder` must end in one: "a/" and "b.jpg"
        // give "a/b.jpg".
        if (files::IsFile(folder + fileName)) return 1;
        const Ref<Texture2D> texture = AssetBundleLoader::Down(source, nullptr).As<Texture2D>();
        files::Replace(folder + fileName, texture->EncodeJpeg(100));
        return 1;
    } catch (const Error&) {
        Telvar::Log::Info("CopyTexture fail!");
        return 0;
    }
}

void Common::EncodeToTexture(std::string_view text, ui::RawImage& image) {
    const Rect area = image.Rectangle().LocalRect();
    // Fractions are cut off: a rectangle 200.7 units wide gets a texture of 200 pixels.
    const auto texture = MakeRef<Texture2D>(Truncate(area.width), Truncate(area.height), TextureFormat::Rgb);
    services::EncodeQrCode(text, texture->Width(), texture->Height()).PaintTransposed(*texture);
    image.SetTexture(texture);
}

}  // namespace Telvar
