#include "platform/links.h"

#include <cctype>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/host/graphics_context.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/simulation.h"
#include "platform/desktop/store_catalogue.h"

namespace platform {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
    return engine::EqualsInAnyCase(url.substr(0, scheme.size()), scheme);
}

bool IsAllowed(std::string_view url) {
    // The parameter is unsigned because iscntrl is undefined for a negative char, which a UTF-8
    // byte can be.
    const bool isOneWord = std::ranges::none_of(url, [](unsigned char c) { return c == ' ' || std::iscntrl(c); });
    return isOneWord && (HasScheme(url, "http://") || HasScheme(url, "https://") || HasScheme(url, "mailto:"));
}

}  // namespace

bool OpenLink(std::string_view url) {
    const std::string link(HasScheme(url, "market://") ? desktop::StoreCatalogue::Get().page : url);
    if (!IsAllowed(link)) {
        engine::Log::Warning("Refused to open the link \"{}\"", link);
        return false;
    }
    desktop::onLinkOpened().Emit(link);
    // Without a window nobody is there to read the page.
    if (!engine::GraphicsContext::HasWindow() || desktop::Launch({"xdg-open", link})) return true;
    engine::Log::Warning("Cannot open {}: xdg-open is not installed", link);
    return false;
}

engine::Signal<const std::string&>& desktop::onLinkOpened() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

}  // namespace platform
