#pragma once

#include "platform/preferences.h"

// What a device and its services provide. The headers of this folder are the interface; desktop/ implements them
// without a network. A service that takes a callback answers on the main thread, in a later frame.
namespace platform {

/// Claims the save folder for this process and opens the stores. Call at each start, after any Folders::Redirect.
/// Throws a FatalError when another copy of the game holds the folder.
void Open();

/// Why some of what the game holds cannot be stored now, in any of the stores; None while all is stored.
SaveProblem SavingProblem();

/// Whether the outside services can be reached.
bool IsNetworkReachable();

}  // namespace platform
