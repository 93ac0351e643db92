/*
 * Decides what a mesh renderer hands to the draw list, and makes private copies of shared meshes
 * and materials. Its level group, if active, picks the level from the view; `lodLevels_` then says
 * whether this renderer belongs to it. Showing and throwing a shadow are decided separately.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lod_group.h"

namespace bw {

MeshRenderer::MeshRenderer(MeshPtr shownMesh, MaterialPtr surface)
    : mesh(std::move(shownMesh)), material(surface ? std::move(surface) : MaterialPtr(Material::Default())) {}

const MaterialPtr& MeshRenderer::OwnMaterial() {
    // The weak pointer remembers the copy made here. If someone has since assigned another
    // material, the two differ and the next call copies again.
    if (!material || material != ownMaterial_.lock()) ownMaterial_ = material = (material ? material : Material::Default())->Copy();
    return material;
}

const MeshPtr& MeshRenderer::OwnMesh() {
    // The copy keeps its source's version until `Changed` is called, and caches keyed by version
    // take the two for one.
    if (!mesh || mesh != ownMesh_.lock()) ownMesh_ = mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return mesh;
}

Bounds MeshRenderer::bounds() const {
    return mesh ? mesh->bounds().Transformed(transform().world()) : Bounds{transform().position(), kZero};
}

bool MeshRenderer::IsAtShownLevel(const View& view) const {
    // When no level is shown, `LevelFor` returns the number of levels, whose bit is not set in any
    // renderer.
    return !lodGroup_ || !lodGroup_->activeAndEnabled() || (lodLevels_ >> lodGroup_->LevelFor(view) & 1) != 0;
}

bool MeshRenderer::isVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return activeAndEnabled() && camera && camera->cullingMask.Has(object().layer()) && camera->Sees(bounds()) &&
           IsAtShownLevel(camera->view());
}

void MeshRenderer::Collect(DrawList& list) const {
    bool shown = true, throwsShadow = castsShadow;
    if (lodGroup_ && lodGroup_->activeAndEnabled()) {
        const int level = lodGroup_->LevelFor(list.view()), shadowLevel = lodGroup_->shadowLevel();
        shown = (lodLevels_ >> level & 1) != 0;
        // With two levels and level 0 shown, a fine renderer with bits 01 is drawn without a
        // shadow, while its twin with bits 10 only throws one. Past the shadow level there is no
        // shadow.
        throwsShadow = throwsShadow && level <= shadowLevel && (lodLevels_ >> shadowLevel & 1) != 0;
    }
    if (!shown && !throwsShadow) return;
    const Material& surface = material ? *material : *Material::Default();
    list.Add({mesh, &surface, transform().world(), color.value_or(surface.color), paint, object().layer(), throwsShadow,
              shown});
}

} // namespace bw
