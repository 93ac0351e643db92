#pragma once

namespace bw {

class Building;
class PlotData;

/// Writes what has been lifted into place into the record: the elements of a running snapping step, the bricks laid
/// in every wall and the pieces delivered to a running roof.
void GatherBuiltParts(const Building& building, PlotData& record);

} // namespace bw
