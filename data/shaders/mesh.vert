layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
// Of the instance.
layout(location = 4) in vec3 axisX;
layout(location = 5) in vec3 axisY;
layout(location = 6) in vec3 axisZ;
layout(location = 7) in vec3 origin;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 paint;

uniform vec4 uvTransform;

invariant gl_Position;
out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vTint;
out vec2 vUv;
out vec3 vFinish; // Gloss, glow, repaintable.

void main() {
    mat3 axes = mat3(axisX, axisY, axisZ);
    vPosition = origin + axes * position;
    vNormal = normalize(axes * (normal / vec3(dot(axisX, axisX), dot(axisY, axisY), dot(axisZ, axisZ))) + 1e-9);
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vTint = tint;
#ifdef FINISHES
    // See finish.h.
    vFinish = vec3(color.a < 0.999 || abs(color.a - 2.0) < 0.5, color.a > 3.5, abs(color.a - 3.0) < 0.5);
    vColor = vec4(color.rgb * mix(vec3(1), paint.rgb, vFinish.z), min(color.a, 1.0)) * tint;
    // Paint that is itself glossy makes the surface so.
    vFinish.x += vFinish.z * float(paint.a > 1.5);
#else
    vFinish = vec3(0);
    vColor = color;
#endif
#ifdef SHADOW_PASS
    gl_Position = toShadow * vec4(vPosition, 1);
    // What lies nearer the sun than the map begins still casts its shadow.
    gl_Position.z = max(gl_Position.z, -1.0);
#else
    gl_Position = toClip * vec4(vPosition, 1);
#endif
}
