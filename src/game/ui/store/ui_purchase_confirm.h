#pragma once

#include "engine/scene/component.h"

namespace bw {

class Product;
class Text;

/// The HUD's box that tells of each piece laid out on a yard after a purchase, and of stock that found no room there.
class UIPurchaseConfirm : public Component {
public:
    Ref<Object> spawnContainer, noSpaceCotainer;
    Ref<Text> spawnTextHeader, spawnText, noSpaceTextHeader, noSpaceText;

    void ProductSpawned(Product& product, const std::string& storeName);
    void NoSpace(Product& product, const std::string& storeName);

private:
    void OnEnable() override;
    void Show(Object& box, Text* header, std::string_view headerTerm, Text* text, std::string_view textTerm,
              const Product& product, const std::string& storeName);
};

} // namespace bw
