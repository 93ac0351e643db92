#pragma once

namespace bw {
class Object;
class UIContractDetails;
} // namespace bw

namespace bw::screens {

/// The "Contracts" panel of the town's HUD: a job's name, tasks, level and pay, and the button that takes it.
UIContractDetails& BuildContractsPanel(Object& canvas);

} // namespace bw::screens
