#pragma once

namespace bw {
class OnMapArea;
class Product;
class ProductsStore;
} // namespace bw

namespace bw::driver {

class Operator;

/// Buys in the materials panel as a player does with a finger: the store is opened from its row on the map, the
/// product's row is set to the amount, and the purchase waits at the yard or is sent through the delivery panel.
class StoreHands {
public:
    explicit StoreHands(Operator& op) : op_(op) {}

    /// Buys so many of the product's units to be picked up at the store's yard.
    void BuyToPickUp(const ProductsStore& store, const Product& product, int amount);
    /// Buys them and sends them to the site by the delivery panel, for its fee.
    void BuyDelivered(const ProductsStore& store, const Product& product, int amount, const OnMapArea& site);

private:
    void Buy(const ProductsStore& store, const Product& product, int amount, bool delivered);
    void OpenStore(const ProductsStore& store);
    void SendTo(const OnMapArea& site, int amount);
    void Close();
    /// The map's list shows only places while the store is looked for; the other filters are put back after.
    void ShowOnlyPlaces(bool only);

    Operator& op_;
};

} // namespace bw::driver
