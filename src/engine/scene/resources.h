#pragma once

#include "engine/core/containers.h"
#include "engine/scene/template.h"

namespace bw {

/// Data that belongs to no scene and lasts as long as the application.
class Asset : public Tracked {
public:
    std::string name; ///< The last part of its resource path.
};

/// Assets and templates by path, such as "Products/Bricks". One path can name one of each.
class Resources {
public:
    /// Throws when the path is taken.
    template <class T>
    static T& Add(std::string_view path) {
        return static_cast<T&>(AddAsset(path, std::make_unique<T>()));
    }
    /// Empty when the path names nothing, or something of another type.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return dynamic_cast<T*>(FindAsset(path));
    }
    /// Every `T` in a folder and its subfolders, in the order in which they were added.
    template <class T>
    static RefList<T> LoadAll(std::string_view folder) {
        RefList<T> found;
        for (Asset* asset : AssetsIn(folder))
            if (T* match = dynamic_cast<T*>(asset)) found.push_back(match);
        return found;
    }

    /// The template is named after the last part of the path. Throws when the path is taken.
    static Template AddTemplate(std::string_view path, Template::Builder build);
    /// Empty when the path names none.
    static Template LoadTemplate(std::string_view path);
    static std::vector<Template> LoadAllTemplates(std::string_view folder);

private:
    static Asset& AddAsset(std::string_view path, std::unique_ptr<Asset> asset);
    static Asset* FindAsset(std::string_view path);
    static std::vector<Asset*> AssetsIn(std::string_view folder);
};

} // namespace bw
