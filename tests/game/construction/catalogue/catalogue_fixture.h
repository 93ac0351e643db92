#pragma once

#include "engine/core/data_table.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "support/engine_test.h"

namespace bw {

/// A fresh application for each test, so that every catalogue starts on empty resource folders.
class CatalogueTest : public EngineTest {
protected:
    struct File {
        std::string name;
        std::string text;
    };

    static void Load(const std::vector<File>& files) {
        std::vector<DataTable> tables;
        tables.reserve(files.size());
        for (const File& file : files) tables.push_back(DataTable::Parse(file.text, file.name));
        LoadCatalogue(tables);
    }

    /// The message of the fault that stops the load; empty when it loads.
    static std::string FaultOf(const std::vector<File>& files) {
        try {
            Load(files);
        } catch (const DataError& error) {
            return error.what();
        }
        return {};
    }

    /// Throws when the path holds no `T`.
    template <class T>
    static Ref<T> At(std::string_view path) {
        const Ref<T> found = Resources::Load<T>(path);
        if (!found) throw std::runtime_error("nothing at " + std::string(path));
        return found;
    }
    template <class T>
    static const T& Asset(std::string_view path) {
        return *At<T>(path);
    }
};

} // namespace bw
