#pragma once

#include <string_view>

namespace nebrix {

/// Opens an http or https address and refuses any other, so it is safe for links from the remote configuration.
void OpenWebPage(std::string_view url);

}  // namespace nebrix
