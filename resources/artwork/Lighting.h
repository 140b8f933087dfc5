#pragma once

#include "Canvas.h"

/** One lamp, above and a little to the left, lights every picture. Brightnesses run from 0 to 1. */
namespace artwork::lighting
{

constexpr double lampAngle = -0.17 * pi;

/** The brightness of a glossy slope that faces the given angle. */
double onSlope (double facing);

/** The brightness of a spun disc, whose circular grooves spread the lamp into opposite fans. */
double onSpunFace (double angle);

/** The paint for a chamfer round something that stands proud of its surroundings. */
Paint raisedRim (Point centre, double radius, const Finish& finish);

/** The paint for a chamfer round a hollow. */
Paint sunkenRim (Point centre, double radius, const Finish& finish);

/** The shadow of a disc that stands `height` above the surface. */
void castShadow (Canvas& canvas, Point centre, double radius, double height, double opacity);

} // namespace artwork::lighting
