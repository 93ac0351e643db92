#pragma once

#include "engine/render/mesh.h"

namespace bw {

class Object;
class SnappableObject;

/// Whether the texture at the middle vertex must agree too. Differently shaped elements may share a vertex count.
enum class ShapeTest { WithTexture, WithoutTexture };

/// The mesh by which an element is known: that of its `matchReference`, else the first one below it.
MeshPtr ReferenceShape(const SnappableObject& element);
/// Same name, or as many vertices and triangles; and a texture coordinate at the middle vertex that agrees.
bool SameShape(const Mesh& a, const Mesh& b, ShapeTest test = ShapeTest::WithTexture);
/// Whether any mesh below the target, hidden ones too, has the shape.
bool HasShape(const Object& target, const Mesh& shape, ShapeTest test = ShapeTest::WithTexture);

} // namespace bw
