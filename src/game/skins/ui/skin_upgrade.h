#pragma once

namespace nebrix {

/// Raises the selected skin by a level that is paid for already, and saves it.
void UpgradeWornSkin();

}  // namespace nebrix
