/*
 * Hands a link to the platform only when the text before "://" is http or https in any case, and
 * otherwise logs a warning.
 */
#include "game/services/web_page.h"

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "platform/links.h"

namespace nebrix {

void OpenWebPage(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find("://"));
    if (engine::EqualsInAnyCase(scheme, "http") || engine::EqualsInAnyCase(scheme, "https")) {
        platform::OpenLink(url);
    } else {
        engine::Log::Warning("Refused to open \"{}\", which is no web page", url);
    }
}

}  // namespace nebrix
