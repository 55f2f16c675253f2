#pragma once

#include "engine/animation/curve.h"
#include "host/presentation/effects/blur_effects.h"

namespace Telvar {

/// Lights the picture as a flash of lightning would. During a flash its camera makes a depth-normals
/// texture. Its shader counts only at its creation.
class LightEffectPost final : public ImageEffect {
public:
    ShaderRef shader;        ///< The lighting shader.
    bool is_Effect = false;  ///< A flash is on.
    /// The light's direction. The effect keeps w at 1 during a flash, else 0.
    Vector4 lightInfo{-1, 0, 0, 0};
    Color lightColor = kWhite;  ///< Its alpha is the strength.

    static void Describe(engine::Fields<LightEffectPost>& fields);

private:
    void CreationStep() override;
    void FrameStep() override;
    void ImageStep(Image& source, Image& destination) override { Render(source, destination, mat); }
    void DisableStep() override { LeaveCameraToDepthOfField(); }

    void LeaveCameraToDepthOfField();
    void SetCameraMode(engine::DepthTextureMode mode);

    MaterialRef mat;
    Ref<engine::Camera> tCam;
    Ref<DepthofFieldPost> depthPost;
};

/// Switches the flash of the LightEffectPost beside it: in series of pulses, or as a curve says.
class LightWeatherEffect final : public engine::Behaviour {
public:
    Vector2 interval_time{1, 0};  ///< The seconds between series: x, as it was at the start, or from x to y.
    bool is_random = false;       ///< Each interval is drawn at random between x and y.
    int lightEffectCount = 2;     ///< A series has one pulse more than this.
    float lightEffectIntevalPower = 0.05f;  ///< The seconds of a pulse, and of the dark before it.
    bool is_Curve = false;                  ///< Follows `lightCurve` rather than pulsing, while there is one.
    Ref<engine::Curve> lightCurve;  ///< The strength over time. There is a flash while it is above 0.1.

    static void Describe(engine::Fields<LightWeatherEffect>& fields);

private:
    enum class Pulse { NoneYet, On, Over };

    void StartStep() override;
    void FrameStep() override;

    void FollowCurve(float seconds);
    void WaitForSeries(float seconds);
    void RunSeries(float seconds);
    float RandomInterval() const;

    Ref<LightEffectPost> lightPost;
    float cur_time = 0;    ///< Since the last series ended.
    float total_time = 0;  ///< The interval that is being waited for.
    float _t = 0;          ///< Since the curve took over.

    bool is_changeLight_Effect = false;  ///< A series is running.
    float effect_time = 0;               ///< In the current phase.
    unsigned mode = 1;                   ///< Counts the phases: odd ones are dark.
    int lightEffectCurCount = 0;         ///< The pulses that are over.
    Pulse lightEffectToggle = Pulse::NoneYet;
};

}  // namespace Telvar
