#pragma once

#include "engine/platform/files.h"
#include "game/session/records/profile.h"
#include "support/engine_test.h"

#include <string_view>

namespace bw {

/// Bytes written out by hand as hexadecimal pairs: "7E 00 1C 00 00 00".
Bytes Hex(std::string_view pairs);

/// A company with something in each of its six files, among them a site under construction. Needs the catalogue of
/// `SaveTest`.
std::shared_ptr<Profile> SampleCompany(int coins = 1000);

/// A running engine on an empty data folder, with a small catalogue for the saves to name.
class SaveTest : public EngineTest {
protected:
    SaveTest();

    /// The next start of the game on the same folder, or on a folder inside it.
    void StartAgain(const std::string& subfolder = "");

    static Bytes ReadFile(std::string_view name) { return Files::Read(name); }
};

} // namespace bw
