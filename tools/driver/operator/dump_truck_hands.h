#pragma once

namespace bw {
class DumpTruck;
} // namespace bw

namespace bw::driver {

class Operator;

/// Works a dump truck's tipper by its keys in the default layout, as a player holds them.
class DumpTruckHands {
public:
    DumpTruckHands(Operator& op, DumpTruck& truck) : op_(op), truck_(truck) {}

    /// Raises the body until the load has run out, then lowers it again. False when the load would not leave.
    bool TipOut();
    /// Lowers the body all the way.
    void Lower();

private:
    Operator& op_;
    DumpTruck& truck_;
};

} // namespace bw::driver
