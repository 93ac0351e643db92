/*
 * Fills plots, districts and tutorials from their data tables, one Read overload for each type. A
 * plot first takes its shared purchase fields from ReadInapp, then its own.
 */
#include "game/construction/catalogue/catalogue_reading.h"

namespace bw::CatalogueReading {

void Read(PlotObject& plot, const DataTable& table) {
    ReadInapp(plot, table);
    plot.parcelType = ParcelTypesOf(table["parcelType"]);
    table.Read("parcelName", plot.parcelName);
    table.Read("parcelDescription", plot.parcelDescription);
    table.Read("parcelSize", plot.parcelSize);
    table.Read("plotIcon", plot.plotIcon);
    table.Read("price", plot.price_);
    // Separate from the coin price, which ReadInapp has checked by now. A price of 0 passes.
    if (plot.price_ < 0) table["price"].Fail("a price cannot be below 0");
}

void Read(District& district, const DataTable& table) {
    district.districtName = table.Get<std::string>("districtName");
    table.Read("minExp", district.minExp);
    table.Read("multiplier", district.multiplier);
}

void Read(TutorialObject& tutorial, const DataTable& table) {
    tutorial.tutorialName = table.Get<std::string>("tutorialName");
    for (const DataTable& page : table.Tables("screens")) {
        // Screens are appended in the table's order, whatever their num says, so the tutorial
        // should start without any.
        auto& screen = tutorial.screens.emplace_back();
        page.Read("num", screen.num);
        page.Read("headerText", screen.headerText);
        page.Read("descriptionText", screen.descriptionText);
        page.Read("image", screen.image);
        page.Read("page", screen.page);
    }
}

} // namespace bw::CatalogueReading
