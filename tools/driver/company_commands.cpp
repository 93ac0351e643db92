/*
 * Lists the commands that play a company, as a table that the general commands are joined with.
 * Most entries only read their arguments and pass them on to a function in shortcuts; "operate"
 * instead lets an Operator play a step and reports the pages it read.
 */
#include "driver/command_table.h"
#include "driver/operator/operator.h"
#include "driver/shortcuts.h"

namespace bw::driver {
namespace {

void Operate(Call& c) {
    constexpr float kDefaultSeconds = 900;
    // The usage allows the time to be left out, so the count is checked first: Word throws for a
    // missing argument.
    Operator player(c.driver, c.args.count() > 0 ? c.args.Seconds(0) : kDefaultSeconds);
    player.PlayStep();
    c.answer["pages"] = player.pagesRead;
}

constexpr Command kCompanyCommands[] = {
    {"operate [SECONDS]", Operate},
    {"catalogue", [](Call& c) { c.answer = CatalogueReport(); }},
    {"company NAME", [](Call& c) { shortcuts::NewCompany(c.driver, c.args.Word(0)); }},
    {"resume", [](Call& c) { shortcuts::Resume(c.driver); }},
    {"save", [](Call& c) { shortcuts::Save(c.driver); }},
    {"grant coins N", [](Call& c) { shortcuts::GrantCoins(c.driver, c.args.Int(0)); }},
    {"grant exp N", [](Call& c) { shortcuts::GrantExp(c.driver, c.args.Int(0)); }},
    {"grant vehicle NAME", [](Call& c) { shortcuts::GrantVehicle(c.driver, c.args.Word(0)); }},
    {"grant fleet", [](Call& c) { shortcuts::GrantFleet(c.driver); }},
    {"drive NAME", [](Call& c) { shortcuts::Drive(c.driver, c.args.Word(0)); }},
    {"begin SITE PROJECT", [](Call& c) { shortcuts::Begin(c.driver, c.args.Word(0), c.args.Word(1)); }},
    {"skip", [](Call& c) { shortcuts::Skip(c.driver); }},
    {"place X Z YAW",
     [](Call& c) { shortcuts::PlaceAt(c.driver, c.args.Number(0), c.args.Number(1), c.args.Number(2)); }},
};

} // namespace

// The span refers to a table of static lifetime, so callers may keep it.
std::span<const Command> CompanyCommands() { return kCompanyCommands; }

} // namespace bw::driver
