#pragma once

#include "game/construction/catalogue/folders.h"

#include <string>

// Saves hold catalogue assets by name, and find them again through the catalogue's folders.
namespace bw {

/// Empty for none.
template <class T>
std::string AssetName(const Ref<T>& asset) {
    const T* target = asset.get();
    return target ? target->name : std::string();
}

/// None for an empty name, and for one that no longer resolves in any of the folders.
template <class T, class... FolderNames>
Ref<T> FindAsset(const std::string& name, FolderNames... folders) {
    if (name.empty()) return nullptr;
    return Folders::Find<T>(name, folders...);
}

} // namespace bw
