#pragma once

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/vehicles/vehicle.h"

// Small pieces of the developers' test levels: a key that shows and hides something, the trigger that frees an
// excavator's arms, the records of a wave level, and components whose handlers are left empty on purpose.
namespace bw {

class Excavator;

/// Shows or hides an object each time a key goes down.
class TurnOnModal : public Component {
public:
    std::string kc = "Escape"; ///< The key, by its name.
    Ref<Object> obj;

private:
    void OnFrame() override;
    bool held = false;
};

/// Frees an excavator's arms when they leave its trigger.
class NewHole : public Component {
public:
    Ref<Excavator> excavator;

private:
    void OnTriggerExit(Collider& other) override;
};

struct MobWave {
    enum class WaveType { Mobs = 0, Boss = 1 };
    WaveType Type = WaveType::Mobs;
    bw::Template Template;
    int Count = 0;
};

class LevelData : public Component {
public:
    std::vector<MobWave> Waves;
};

class DemoBehaviour : public Asset {
public:
    RefList<Vehicle> wishlist;
};

class CargoType : public Asset {
public:
    std::string cargoName, cargoDesc;
    float cargoWeightPerUnit = 0;
};

/// A vehicle that tools are tried out on; it adds nothing to the vehicle.
class TrailerTool : public Vehicle {};

/// Marks an enumeration field that the level editor shows as a set of flags.
struct EnumFlagsAttribute {};

class DrawItems : public Component {
    void OnTriggerEnter(Collider& /*other*/) override {}
    void OnTriggerStay(Collider& /*other*/) override {}
    void OnTriggerExit(Collider& /*other*/) override {}
};

class ShowTriggers : public Component {
    void OnStart() override {}
    void OnFrame() override {}
};

class NewEventTestA : public Component {
    void OnStart() override {}
    void OnFrame() override {}
};

} // namespace bw
