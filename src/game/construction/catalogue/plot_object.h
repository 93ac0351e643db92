#pragma once

#include "engine/core/flags.h"
#include "game/construction/catalogue/inapp.h"

namespace bw {

class DataTable;
class PlotObject;

namespace CatalogueReading {
void Read(PlotObject& plot, const DataTable& table);
}

/// A site's entry in the catalogue, by which its save record is matched to it. It lives under "Plots/", or for a
/// landmark under "Plots/Special/".
class PlotObject : public Inapp {
public:
    enum class ParcelType { None = 0, Marshy = 1, Rocky = 2, Standard = 4 };

    ParcelType parcelType = ParcelType::None;
    std::string parcelName;
    std::string parcelDescription;
    std::string parcelSize;
    std::string plotIcon;

    /// The name that the player reads, in the current language; the catalogue's `parcelName` where it has no term.
    std::string ShownName() const;
    /// The base from which the lot works out what it sells for. Only the catalogue sets it.
    float price() const { return price_; }

    std::unique_ptr<Inapp> Clone() const override { return std::make_unique<PlotObject>(*this); }

private:
    friend void CatalogueReading::Read(PlotObject& plot, const DataTable& table);

    float price_ = 0;
};

constexpr bool IsFlags(PlotObject::ParcelType) { return true; }

/// A part of the town that opens with experience.
class District : public Asset {
public:
    std::string districtName; ///< The key in the company's record.
    int minExp = 0;
    float multiplier = 1;

    bool IsUnlocked() const;
    void Unlock() const;
};

} // namespace bw
