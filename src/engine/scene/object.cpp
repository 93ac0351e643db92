/*
 * Keeps the tree of objects: who owns whom, which objects are active, and the scene, which only a
 * root records. A change of activity, parent or hold ends in RefreshActivity, which first updates
 * the flags of the subtree and then has Lifecycle wake or sleep the components concerned.
 * Destruction goes through Lifecycle, at once or queued; the destructor only frees the tree and
 * calls no lifecycle handler.
 */
#include "engine/scene/object.h"

#include "engine/core/per_app.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_director.h"

namespace bw {

Object::Object(std::string objectName) : name(std::move(objectName)) { ++PerApp<Lifecycle>().objectCount_; }

Object::~Object() {
    for (Object* child : children_) delete child;
    for (Component* component : components_) delete component;
}

Object& Object::Create(std::string name) { return Scenes::Active().Root(std::move(name)); }

Object& Object::Child(std::string childName) {
    Object& child = *children_.emplace_back(new Object(std::move(childName)));
    child.parent_ = this;
    child.layer_ = layer_;
    // A new child is neither hidden nor held, so it is active exactly when its parent is.
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

Object& Object::At(Vec3 localPosition) {
    transform_.SetLocalPosition(localPosition);
    return *this;
}

Object& Object::Turned(Vec3 localEuler) {
    transform_.SetLocalEuler(localEuler);
    return *this;
}

Object& Object::Scaled(Vec3 localScale) {
    transform_.SetLocalScale(localScale);
    return *this;
}

Object& Object::Tagged(std::string_view newTag) {
    tag = newTag;
    return *this;
}

Object& Object::OnLayer(Layer layer) {
    SetLayer(layer);
    return *this;
}

Object& Object::Hidden() {
    SetActive(false);
    return *this;
}

Component& Object::Attach(Component* owned) {
    components_.push_back(owned);
    owned->object_ = this;
    // Last, because OnCreate and OnEnable run in here and need `object_` and the component's place
    // in the list.
    PerApp<Lifecycle>().Wake(*owned);
    return *owned;
}

Scene& Object::scene() const { return parent_ ? parent_->scene() : *scene_; }

void Object::SetLayer(Layer layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (ObjectObserver* observer : observers_) observer->OnLayerChanged();
}

void Object::SetLayerOfTree(Layer layer) {
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerOfTree(layer);
}

void Object::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActivity();
}

void Object::Release() {
    if (!parent_ && scene_->building_) return; // It wakes with its scene.
    held_ = false;
    RefreshActivity();
}

void Object::RefreshActivity() {
    RefList<Component> changed;
    // No handler runs until all flags are set, so the first one already sees the whole tree in its
    // new state.
    UpdateActivity(changed);
    if (activeInHierarchy_) PerApp<Lifecycle>().Wake(changed);
    else PerApp<Lifecycle>().Sleep(changed);
}

void Object::UpdateActivity(RefList<Component>& changed) {
    const bool active = activeSelf_ && !held_ && (!parent_ || parent_->activeInHierarchy_);
    // Activity below depends on this object only through this flag, so with no change the walk can
    // stop.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    changed.insert(changed.end(), components_.begin(), components_.end());
    for (Object* child : children_) child->UpdateActivity(changed);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

Object& Object::root() { return parent_ ? parent_->root() : *this; }

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent_ || !alive()) return;
    // Checked before anything changes, so a refused call leaves the tree as it was. IsWithin is
    // true for the object itself, so that case is refused too.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    // World values are read while the old parent still applies; Restore puts them back under the
    // new one.
    const Pose pose = transform_.pose();
    const Vec3 scale = transform_.worldScale();

    const Ref<Scene> home = scene();
    const bool wasRoot = !parent_;
    // Siblings() follows `parent_` and `scene_`: here it is the old list, and after they change
    // the same call gives the new one.
    std::erase(Siblings(), this);
    parent_ = newParent;
    scene_ = parent_ ? nullptr : home;
    keepOnWaking_ = keepOnWaking_ && !parent_;
    if (home->building_ && (wasRoot || !parent_)) held_ = !parent_; // There, exactly the roots are held.
    Siblings().push_back(this);

    if (keep == Keep::WorldPose) transform_.Restore(pose, scale);
    transform_.Moved(transform_);
    NotifyReparented();
    // Last, as it runs handlers, which may move or destroy this object again.
    RefreshActivity();
}

void Object::NotifyReparented() {
    for (ObjectObserver* observer : observers_) observer->OnReparented();
    for (Object* child : children_) child->NotifyReparented();
}

int Object::siblingIndex() const { return IndexOf(Siblings(), this); }

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // With three siblings, two are left after the erase, so an index of 9 is clamped to 2, which
    // is the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
}

void Object::Send(std::string_view message, const std::any& argument) {
    Lifecycle::SendMessage(*this, {message, argument});
}

void Object::Destroy() { PerApp<Lifecycle>().doomedObjects_.emplace_back(this); }

void Object::DestroyAfter(float seconds) { PerApp<Lifecycle>().timed_.push_back({this, Time::PreciseNow() + seconds}); }

void Object::DestroyNow() { PerApp<Lifecycle>().DestroyNow({this}); }

void Object::DestroyChildren() {
    // Destroy only queues the child, so `children_` does not change during the walk.
    for (Object* child : children_) child->Destroy();
}

void Object::KeepAcrossScenes() {
    if (parent_) throw std::logic_error(Path() + " is not a root, so it cannot be kept across scenes");
    SceneDirector& director = PerApp<SceneDirector>();
    if (scene_ == &director.prototypes) return; // A prototype stays out of sight.
    // A root made while its scene is built moves when that scene wakes, so that it wakes along with the others.
    keepOnWaking_ = scene_->building_;
    if (keepOnWaking_) return;
    std::erase(Siblings(), this);
    scene_ = &director.persistent;
    Siblings().push_back(this);
}

// Only the top of a dying tree carries the flag, so a descendant moved out of that tree no longer
// counts as dying.
bool Object::IsDying() const { return dying_ || (parent_ && parent_->IsDying()); }

} // namespace bw
