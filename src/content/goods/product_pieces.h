#pragma once

namespace bw {
class Object;
}

/// The pieces of the catalogue's products, as templates that the yards and sites lay out.
namespace bw::goods {

/// One piece of the named product: its model, its body, a lifting eye on top, and a collider on a child, for beds
/// and forks move colliders between objects and never take a root's.
void BuildPiece(Object& root, int index);
/// Adds every piece under the catalogue's folder of product templates.
void RegisterProductPieces();

} // namespace bw::goods
