/*
 * Gathers what the running game holds into JSON for the commands that only look. Each report is
 * built from scratch when asked for, out of the driver, the scene, the visible widgets or the
 * process itself.
 */
#include "driver/reports.h"

#include "driver/world_hash.h"
#include "engine/core/per_app.h"
#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

#include <unistd.h>

#include <fstream>

namespace bw::driver {

double ResidentMegabytes() {
    long total = 0, resident = 0;
    // The file counts in pages, and the total is read only to get past it. With pages of 4096
    // bytes, 25600 resident pages make 100 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Json StateReport(const Driver& driver) {
    WorldHash hash;
    HashBodies(hash);
    Json state{{"scene", Scenes::Active().name()}, {"errors", driver.errors()}, {"shortcuts", driver.shortcuts}};
    HashCompany(hash);
    AddCompanyState(state);
    // Text rather than a number, because many JSON readers keep numbers as doubles, which lose
    // digits above 2^53. The padding keeps the width fixed: 255 gives 00000000000000ff.
    state["hash"] = fmt::format("{:016x}", hash.value());
    return state;
}

Json WidgetsReport() {
    Json widgets = Json::array();
    for (const VisibleWidget& widget : Widgets::ListVisible()) {
        const Rect& r = widget.rect;
        widgets.push_back({{"path", widget.path},
                           {"text", widget.text},
                           {"rect", {RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height)}},
                           {"control", widget.control},
                           {"enabled", widget.enabled}});
    }
    return {{"widgets", widgets}};
}

Json StatsReport(Driver& driver) {
    const Driver::TickStats stats = driver.TakeTickStats();
    return {{"ticks", stats.ticks},
            {"tick_ms", {{"median", stats.median}, {"p99", stats.p99}, {"max", stats.max}}},
            {"objects", PerApp<Lifecycle>().objectCount()},
            {"rss_mb", ResidentMegabytes()}};
}

} // namespace bw::driver
