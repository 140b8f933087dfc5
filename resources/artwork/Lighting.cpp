/*
 * Works out how one lamp lights round things, and turns that into paints and shadows. Both
 * brightness functions add cosine lobes to a constant base, and the rims pass the slope's
 * brightness through a Finish to get a colour for each direction. Shadows fall opposite lampAngle,
 * so changing that one constant moves highlights and shadows together.
 */
#include "Lighting.h"

namespace artwork::lighting
{
namespace
{
/** 1 towards the angle `peak` and 0 opposite it; the greater the sharpness, the narrower. */
double lobe (double angle, double peak, double sharpness)
{
    return std::pow (0.5 + 0.5 * std::cos (angle - peak), sharpness);
}
} // namespace

double onSlope (double facing)
{
    const auto diffuse = 0.55 * lobe (facing, lampAngle, 1.2);
    const auto highlight = 0.33 * lobe (facing, lampAngle, 12.0);
    const auto bouncedOffPanel = 0.2 * lobe (facing, lampAngle + 0.9 * pi, 7.0);
    // Facing the lamp, this comes to about 0.1 + 0.55 + 0.33 = 0.98, which leaves the result just
    // inside 1.
    return 0.1 + diffuse + highlight + bouncedOffPanel;
}

double onSpunFace (double angle)
{
    // Doubling the angle gives each lobe a twin on the opposite side.
    const auto fromLamp = 2.0 * (angle - lampAngle);
    const auto fans = 0.36 * lobe (fromLamp, 0.0, 1.6) + 0.27 * lobe (fromLamp, 0.0, 14.0);
    const auto roomLight = 0.22 * lobe (fromLamp, 0.9 * pi, 9.0);
    // The last lobe is not doubled, so the fan nearest the lamp is brighter: about 0.97 against
    // 0.88 opposite.
    return 0.25 + fans + roomLight + 0.09 * lobe (angle, lampAngle, 1.0);
}

Paint raisedRim (Point centre, double radius, const Finish& finish)
{
    return Paint::conical (centre, radius, [&] (double angle) { return finish.at (onSlope (angle)); });
}

Paint sunkenRim (Point centre, double radius, const Finish& finish)
{
    // The half turn puts the light on the side away from the lamp, since a hollow's wall faces
    // inwards.
    return Paint::conical (centre, radius, [&] (double angle) { return finish.at (onSlope (angle + pi)); });
}

void castShadow (Canvas& canvas, Point centre, double radius, double height, double opacity)
{
    const auto middle = centre.towards (lampAngle + pi, height);
    const auto outer = radius + height;
    // Full strength ends at radius - height and the fade ends at radius + height. The height must
    // not exceed the radius, or this proportion turns negative.
    const auto inner = (radius - height) / outer;

    const auto shade = [&] (double across, double strength) -> Paint::Stop {
        return { interpolate (inner, 1.0, across), palette::black.withAlpha (opacity * strength) };
    };

    canvas.circle (middle, outer)
        .fill (Paint::radial (
            middle, outer,
            { shade (0.0, 1.0), shade (0.25, 0.82), shade (0.6, 0.3), shade (0.8, 0.09), shade (1.0, 0.0) }));
}

} // namespace artwork::lighting
