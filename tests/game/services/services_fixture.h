#pragma once

#include "engine/core/log.h"
#include "engine/platform/services/scripted_providers.h"
#include "engine/platform/services/services.h"
#include "support/engine_test.h"

namespace bw {

/// A running engine whose outside services are scripted, and a record of the log's warnings and errors.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() : current(Services::UseScripted()) { TapLog(); }

    /// A new application on the same data folder, with new scripted services.
    void RestartScripted() {
        Restart();
        TapLog();
        current.emplace(Services::UseScripted());
    }

    /// Those of the running application.
    Services::Scripted& scripted() { return *current; }

    template <class T>
    T& Make(std::string name) {
        return Object::Create(std::move(name)).Add<T>();
    }

    bool Logged(std::string_view text) const {
        return std::any_of(logged->begin(), logged->end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::optional<Services::Scripted> current;
    std::shared_ptr<std::vector<std::string>> logged = std::make_shared<std::vector<std::string>>();

private:
    void TapLog() {
        Log::Tap([lines = logged](Log::Level /*level*/, std::string_view line) { lines->emplace_back(line); });
    }
};

} // namespace bw
