/*
 * Passes a component's switch and its destruction on to Lifecycle, and registers and finds
 * component factories by name or by type.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/data/class_registry.h"
#include "engine/scene/lifecycle.h"

namespace engine {

std::string Component::DebugName() const {
    return fmt::format("{} on {}", Object::DebugName(), _node ? _node->Path() : "no node");
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // OnEnable or OnDisable runs inside this call if the live state changes.
    Lifecycle::Reconcile(*this);
}

void Component::Destroy() {
    // Only queues it; the component stays in place until the sweep.
    Lifecycle::Doom(*this);
}

ComponentType::ComponentType(std::string_view name, const std::type_info& type, Factory create) {
    ClassRegistry<Factory>::Add(name, type, create);
}

ComponentType::Factory ComponentType::Find(std::string_view name) {
    return ClassRegistry<Factory>::Find(name);
}

ComponentType::Factory ComponentType::Find(const std::type_info& type) {
    return ClassRegistry<Factory>::Find(type);
}

}  // namespace engine
