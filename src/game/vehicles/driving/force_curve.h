#pragma once

/// How a drive force fades as a vehicle nears its top speed.
namespace bw::ForceCurve {

/// Bends `x` in 0..1 so that 0.5 maps to `b`: below 0.5 the curve sags, above it bulges. Outside 0..1 it is flat.
float Bias(float x, float b);
/// `Bias` made symmetric about its middle, so that a shape above 0.5 holds the force and one below drops it early.
/// Keeps the sign of `x`.
float BiasedLerp(float x, float b);

} // namespace bw::ForceCurve
