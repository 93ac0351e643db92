#include "content/models/traffic/traffic_cars.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildTrafficPage(Stage& stage) {
    const auto shapes = models::traffic::Shapes();
    Object* first = nullptr;
    for (int i = 0; i < Count(shapes); ++i) {
        Object& car = stage.Place(std::string(shapes[i].name), {-4.5f + 3.f * float(i), 0, float(i % 2)}, 20);
        models::traffic::BuildCar(car, shapes[i]);
        // Each in a paint of its own, as the traffic picks them, so that the page shows the range.
        const std::vector<Color> paints = models::traffic::Paints();
        for (const Ref<MeshRenderer> body : car.Find(models::traffic::kBody)->GetAll<MeshRenderer>())
            body->paint = paints[std::size_t(i * 5 + 4) % paints.size()];
        if (!first) first = &car;
    }
    stage.Look({"row", Stage::kCenter + Vec3{10, 4, 12}, Stage::kCenter + Vec3{0, 0.8f, 0}});
    stage.Look({"rear", Stage::kCenter + Vec3{-9, 3, -12}, Stage::kCenter + Vec3{0, 0.8f, 0}});
    stage.LookAround("", *first);
}

} // namespace bw::gallery
