/*
 * Lets the player rub a picture away by dragging over it. StartStep makes a copy of the picture to
 * erase and sizes the rectangle to it, so one local unit is one pixel. Each drag clears the pixels
 * under a round brush and counts them. Once their share reaches fadePercent, the whole is faded
 * out, and Finish destroys the parent and calls the callback.
 */
#include "host/ui/wipe_glass.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/scene/component_type.h"
#include "engine/tween/shortcuts.h"
#include "host/core/game_world.h"
#include "host/ui/pointer_input.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<WipeGlass> kRegistration;

// A pixel at or below this alpha counts as wiped already.
constexpr float kLeastWipedAlpha = 0.1f;

/// The first and last column or row under the brush, counted from the centre of a side that long.
std::pair<int, int> Reach(float center, double radius, int half, int side) {
    // With a side of 100, the columns go from -50 to 49, so a brush of radius 3 at 48 reaches from
    // 45 to 49. Adding half the side then gives a valid index.
    return {Truncate(std::max<double>(std::trunc(center) - radius, -half)),
            Truncate(std::min<double>(std::trunc(center) + radius, std::min(half, side - 1 - half)))};
}

}  // namespace

void WipeGlass::Describe(Fields<WipeGlass>& fields) {
    fields.Add("sourceTex", &WipeGlass::sourceTex)
        .Add("brushSize", &WipeGlass::brushSize)
        .Add("percent", &WipeGlass::percent)
        .Add("fadePercent", &WipeGlass::fadePercent)
        .Add("fadeTime", &WipeGlass::fadeTime);
}

void WipeGlass::RegisterCallback(const Ref<script::Function>& function) {
    finishCallback = DelegateFactory::CreateDelegate<Action<>>(function);
}

void WipeGlass::StartStep() {
    if (!sourceTex) throw StateError("the WipeGlass of \"{}\" has no sourceTex", Name());
    image = Owner().GetOrAddComponent<ui::RawImage>();
    canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    if (const Ref<GameWorld> world = GameWorld::Instance()) uiCamera = world->uiCamera;
    CopyPicture();
    image->SetTexture(tex);
    Rectangle().SetSizeDelta(tex->Size());
    EventTriggerListener::Get(Owner())->AddListener_cs(static_cast<int>(ui::EventKind::Drag),
                                                       {this, &WipeGlass::OnDrag});
}

void WipeGlass::CopyPicture() {
    tex = MakeRef<Texture2D>(sourceTex->Width(), sourceTex->Height());
    tex->wrap = TextureWrap::Clamp;
    // Wiping changes this copy, so sourceTex keeps its pixels.
    std::ranges::copy(sourceTex->Pixels(), tex->Pixels().begin());
    tex->Apply();
    totalCount =
        static_cast<int>(std::ranges::count_if(tex->Pixels(), [](Color32 pixel) { return pixel.a != 0; }));
    mWidth = tex->Width() / 2;
    mHeight = tex->Height() / 2;
}

void WipeGlass::OnDrag(const Ref<ui::EventData>& data) {
    const auto* pointer = dynamic_cast<const ui::PointerEventData*>(data.Get());
    if (!pointer || !uiCamera || !tex) return;
    const Vector2 point =
        GetTransform().InverseTransformPoint(uiCamera->ScreenToWorldPoint({pointer->position, 0}));
    if (!(std::abs(point.x) < mWidth && std::abs(point.y) < mHeight)) return;
    // The texture is applied once for the whole brush, not for each pixel. Drags during the fade
    // can start another one, which Finish allows for.
    if (Wipe(point)) {
        tex->Apply();
    } else if (canvasGroup) {
        tweens::Fade(*canvasGroup, 0, fadeTime)->OnComplete({this, &WipeGlass::Finish});
    }
}

bool WipeGlass::Wipe(Vector2 point) {
    const double radius = brushSize;
    const auto [left, right] = Reach(point.x, radius, mWidth, tex->Width());
    const auto [bottom, top] = Reach(point.y, radius, mHeight, tex->Height());
    for (int i = left; i <= right; ++i) {
        for (int j = bottom; j <= top; ++j) {
            const Vector2 offset = Vector2(i, j) - point;
            if (glm::dot(offset, offset) <= radius * radius && !WipePixel(i + mWidth, j + mHeight))
                return false;
        }
    }
    return true;
}

bool WipeGlass::WipePixel(int x, int y) {
    Color32& pixel = tex->Pixels()[y * tex->Width() + x];
    // Rubbing over a cleared spot is not counted again. A pixel that gets past this was not
    // transparent when CopyPicture counted, so totalCount is at least 1 in the division.
    if (pixel.ToColor().a <= kLeastWipedAlpha) return true;
    percent = Clamp01(static_cast<float>(++wipeCount) / totalCount);
    // The pixel that reaches the limit is left as it is, and Wipe stops there. With 40 pixels and
    // a limit of 0.25, the tenth one ends the wiping.
    if (percent >= fadePercent) return false;
    pixel.a = 0;
    return true;
}

// The parent lasts to the end of the frame, so the callback finds it; and it goes even if the callback fails.
void WipeGlass::Finish() {
    // More than one fade can end here, but the flag lets the first through alone.
    if (!Owner().Parent() || std::exchange(finished_, true)) return;
    Destroy(Owner().Parent());
    finishCallback();
}

void WipeGlass::Release() {
    uiCamera = nullptr;
    tex = nullptr;
    image = nullptr;
    canvasGroup = nullptr;
    finishCallback = nullptr;
}

}  // namespace Telvar
