#pragma once

#include <string>
#include <vector>

#include "base/shown_as_base.h"
#include "engine/render/texture.h"

namespace Telvar::services {

/// One of the "cameras" of game.json, which sees a picture, or those of a folder in turn.
struct CameraDevice {
    static std::vector<CameraDevice> List();

    std::string path;
    bool isFrontFacing = false;
};

/// What a camera sees. While it plays, a new frame arrives at the beginning of an engine frame.
class CameraTexture final : public engine::Texture2D, public ShownAsBase {
public:
    /// Pictures are fitted into the size; unless both sides are above 0, they keep their own. Without a rate
    /// above 0, it is 30.
    CameraTexture(CameraDevice device, int width, int height, int framesPerSecond);

    /// Throws IoError when the camera has no picture. One that turns out to be damaged stops it, with a
    /// warning.
    void Play();

    /// Both keep the last frame. After Stop, the camera begins again with its first picture.
    void Pause() { playing_ = false; }
    void Stop();

    bool HasNewFrame() const;

    /// From the bottom row up. Throws ArgumentError unless the block lies inside.
    std::vector<engine::Color32> ReadBlock(int x, int y, int width, int height) const;

private:
    class Driver;

    void Advance();
    void Show(const engine::Picture& picture);

    CameraDevice device_;
    bool keepsSize_;
    double interval_;
    std::vector<std::string> pictures_;
    std::size_t next_ = 0;
    std::string shown_;
    double due_ = 0;
    int arrivalFrame_ = -1;
    bool playing_ = false;
};

}  // namespace Telvar::services
