#pragma once

namespace bw {
class Vehicle;
} // namespace bw

namespace bw::driver {

class MixerHands;
class Operator;

/// Litres of concrete that the company has bought and not yet taken at the plant.
int ConcreteStock();
/// Buys concrete at the gravel pit's store, which the map opens: enough sell units to cover the litres.
void BuyConcrete(Operator& op, float litres);
/// Drives the mixer to the plant, buys what the stock lacks of `litres` in the drum, fills up in the bay and turns
/// back towards the yard's gate. It fails if the company cannot pay for the concrete.
void FetchConcrete(Operator& op, MixerHands& hands, float litres);
/// Out through the gate of the fenced place that the vehicle stands in, if any, onto the road in front of it.
void LeaveThroughGate(Operator& op, Vehicle& vehicle);

} // namespace bw::driver
