#include "services/camera/camera_texture.h"

#include <algorithm>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "base/game_config.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::services {

using namespace engine;

namespace {

constexpr int kDefaultRate = 30;
constexpr Color32 kBorder{0, 0, 0, 255};

std::vector<std::string> PicturesAt(const std::string& path) {
    if (files::IsFile(path)) return {path};
    std::vector<std::string> pictures;
    if (files::IsFolder(path)) pictures = files::ListRecursively(path);
    if (pictures.empty()) throw IoError("the camera has no picture at {}", path);
    for (std::string& picture : pictures) picture = path + "/" + picture;
    return pictures;
}

}  // namespace

std::vector<CameraDevice> CameraDevice::List() {
    const std::optional<JsonNode> cameras = GameConfig::Section("cameras");
    if (!cameras) return {};
    std::vector<CameraDevice> devices;
    for (const JsonNode& camera : cameras->Items()) {
        const std::optional<JsonNode> front = camera.Find("frontFacing");
        const std::filesystem::path folder = files::FolderOf(camera.File());
        devices.push_back({folder / camera["sees"].AsText(), front && front->AsBool()});
    }
    return devices;
}

/// Keeps the cameras that play, and gives them their frames.
class CameraTexture::Driver {
public:
    Driver() {
        FrameLoop::Join(Phase::Input, [this] {
            std::erase_if(cameras_, [](const auto& camera) { return !camera || !camera->playing_; });
            for (const Ref<CameraTexture>& camera : std::vector(cameras_)) camera->Advance();
        });
    }

    void Add(const Ref<CameraTexture>& camera) {
        if (std::ranges::count(cameras_, camera) == 0) cameras_.push_back(camera);
    }

private:
    std::vector<Ref<CameraTexture>> cameras_;
};

CameraTexture::CameraTexture(CameraDevice device, int width, int height, int framesPerSecond)
    : Texture2D(std::max(width, 1), std::max(height, 1), TextureFormat::Rgb),
      device_(std::move(device)),
      keepsSize_(width > 0 && height > 0),
      interval_(1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate)) {
    wrap = TextureWrap::Clamp;
}

void CameraTexture::Play() {
    pictures_ = PicturesAt(device_.path);
    if (!std::exchange(playing_, true)) due_ = -interval_;
    Immortal<Driver>().Add(this);
}

void CameraTexture::Stop() {
    Pause();
    next_ = 0;
    shown_.clear();
}

bool CameraTexture::HasNewFrame() const {
    return arrivalFrame_ == Time::FrameCount();
}

std::vector<Color32> CameraTexture::ReadBlock(int x, int y, int width, int height) const {
    RequireAlive();
    if (x < 0 || y < 0 || width < 1 || height < 1 || width > Width() - x || height > Height() - y) {
        throw ArgumentError("{} x {} pixels at ({}, {}) are not inside the camera's {} x {}", width, height,
                            x, y, Width(), Height());
    }
    std::vector<Color32> block(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(Pixels().subspan((y + row) * Width() + x, width), &block[row * width]);
    }
    return block;
}

void CameraTexture::Advance() {
    const double now = Time::ExactRealTime();
    if (!IsAlive() || now < due_) return;
    due_ = (now - due_ < interval_ ? due_ : now) + interval_;
    const std::string path = pictures_[next_++ % pictures_.size()];
    try {
        if (path != shown_) Show(Picture::Decode(files::ReadBytes(path), path));
        shown_ = path;
        arrivalFrame_ = Time::FrameCount();
    } catch (const Error& error) {
        Stop();
        Log::Warning("the camera has stopped: {}", error.what());
    }
}

void CameraTexture::Show(const Picture& picture) {
    if (!keepsSize_) Resize(picture.width, picture.height);
    const Vector2 size(picture.width, picture.height);
    const float step = std::max(size.x / Size().x, size.y / Size().y);
    const Vector2 corner = (size - Size() * step) / 2.0f;
    const Rect inside{0, 0, size.x, size.y};
    Color32* pixel = Pixels().data();
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x, ++pixel) {
            const Vector2 at = corner + (Vector2(x, y) + 0.5f) * step;
            *pixel = inside.Contains(at) ? picture.pixels[Truncate(at.y) * picture.width + Truncate(at.x)]
                                         : kBorder;
            pixel->a = 255;
        }
    }
    Apply();
}

}  // namespace Telvar::services
