#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_data.h"
#include "engine/ui/image.h"
#include "script/reference.h"

namespace Telvar {

/// A picture that dragging wipes away. When enough has gone it fades out, calls back once, and destroys its
/// parent. Its pivot must be its centre.
class WipeGlass final : public engine::ui::Element {
public:
    static void Describe(engine::Fields<WipeGlass>& fields);

    Ref<engine::Texture2D> sourceTex;  ///< The start step makes the copy that is wiped.
    int brushSize = 20;                ///< A radius, in pixels of the picture.
    float percent = 0;                 ///< The share of the visible pixels that has been wiped.
    float fadePercent = 0.4f;          ///< The share wiped at which it fades out.
    float fadeTime = 1;                ///< The seconds that fading out takes.

    /// The function to call once it has faded out.
    void RegisterCallback(const Ref<script::Function>& function);

private:
    void StartStep() override;
    void Release() override;

    void CopyPicture();
    void OnDrag(const Ref<engine::ui::EventData>& data);

    /// The point counts from the picture's centre. False when the brush stopped because enough has gone.
    bool Wipe(Vector2 point);
    bool WipePixel(int x, int y);
    void Finish();

    Ref<engine::Camera> uiCamera;
    Ref<engine::Texture2D> tex;
    Ref<engine::ui::RawImage> image;
    Ref<engine::CanvasGroup> canvasGroup;
    int mWidth = 0, mHeight = 0;  ///< Half the picture's.
    int wipeCount = 0;
    int totalCount = 0;
    Action<> finishCallback;
    bool finished_ = false;
};

}  // namespace Telvar
