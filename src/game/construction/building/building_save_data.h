#pragma once

#include "engine/scene/component.h"

namespace bw {

class Building;
class PlotData;

/// Packs the running `Building` beneath it into the construction fields of a site's save record.
class BuildingSaveData : public Component {
public:
    void PackData(PlotData& record);

private:
    static void GatherData(Building& building, PlotData& record);
};

} // namespace bw
