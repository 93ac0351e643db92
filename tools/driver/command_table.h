#pragma once

#include "driver/driver.h"
#include "driver/reports.h"

#include <span>

namespace bw::driver {

/// What a command works with. It adds its findings to `answer`.
struct Call {
    Driver& driver;
    Arguments args;
    Json answer = Json::object();

    Vec2 Pixel(int first) const { return {args.Number(first), args.Number(first + 1)}; }
    Vec3 Vector(int first) const { return {args.Number(first), args.Number(first + 1), args.Number(first + 2)}; }
};

struct Command {
    /// Words in lower case stand for themselves, those in capitals for arguments. One in brackets may be left out.
    std::string_view usage;
    void (*run)(Call& call);
};

/// Those that play a company: they set one up, drive its vehicles and play its sites.
std::span<const Command> CompanyCommands();

} // namespace bw::driver
