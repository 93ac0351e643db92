#pragma once

#include "engine/scene/component.h"

namespace bw {

class Image;
class Product;
class Text;

/// A product that a project needs: its name, icon, amount and price.
class UIProjectProductItem : public Component {
public:
    Ref<Product> product;
    int maxAmount = 0, currentAmount = 0;
    Ref<Text> productName, amount, price;
    Ref<Image> icon;

    /// As a store's row: how much of the need is met.
    void Build();
    /// As the project panels' row: how much the project needs, and at what price.
    void ShowRequirement(int required);
    void OpenStore(std::string_view panelId);

private:
    void ShowNameAndIcon();
};

} // namespace bw
