#include "engine/base/object.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/base/error.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct SlotTable {
    /// Slot 0 stays empty, so an unset handle resolves to nothing without a test of its own.
    std::vector<Slot> slots{1};
    std::vector<uint32_t> vacant;
    uint32_t lastGeneration = 0;
};

SlotTable& Table() {
    // Never destroyed: objects in other statics may outlive any order that we could choose.
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

Object* Handle::Resolve() const {
    const Slot& slot = Table().slots[_slot];
    return slot.generation == _generation ? slot.object : nullptr;
}

Object::Object() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    _handle._slot = table.vacant.back();
    _handle._generation = ++table.lastGeneration;
    table.vacant.pop_back();
    table.slots[_handle._slot] = {this, _handle._generation};
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!_handle.Resolve()) return;
    Table().slots[_handle._slot] = {};
    Table().vacant.push_back(_handle._slot);
}

std::string Object::DebugName() const {
    return TypeName(typeid(*this));
}

std::string DescribeOwner(Handle owner) {
    if (const Object* object = owner.Resolve()) return object->DebugName();
    return owner.IsSet() ? "a destroyed object" : "the process";
}

void ThrowBadReference(const std::type_info& type, bool wasSet) {
    std::string name = TypeName(type);
    if (name.ends_with('*')) name.pop_back();
    throw std::logic_error(fmt::format("used a {} that {}", name, wasSet ? "no longer exists" : "was never set"));
}

}  // namespace engine
