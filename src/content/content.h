#pragma once

namespace bw {

/// Loads the catalogue and defines every template and scene, in a running engine. It loads no scene.
/// Throws a `DataError` when a data file is at fault.
void RegisterContent();

} // namespace bw
