#include "engine/base/object.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/base/error.h"

namespace engine {
namespace {

struct SlotTable {
    /// Slot 0 stays empty, with a generation that no handle has, so an unset handle resolves to nothing without a
    /// test of its own.
    std::vector<uint32_t> generations{std::numeric_limits<uint32_t>::max()};
    std::vector<Object*> objects{nullptr};
    std::vector<uint32_t> vacant;
    uint32_t lastGeneration = 0;
};

SlotTable& Table() {
    // Never destroyed: objects in other statics may outlive any order that we could choose.
    static auto& table = *new SlotTable;
    return table;
}

constexpr uint32_t kNoGenerations[] = {std::numeric_limits<uint32_t>::max()};

}  // namespace

constinit const uint32_t* Handle::generations = kNoGenerations;

Object* Handle::Resolve() const {
    return IsAlive() ? Table().objects[_slot] : nullptr;
}

Object::Object() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<uint32_t>(table.objects.size()));
        table.generations.emplace_back();
        table.objects.emplace_back();
        Handle::generations = table.generations.data();
    }
    _handle._slot = table.vacant.back();
    _handle._generation = ++table.lastGeneration;
    table.vacant.pop_back();
    table.generations[_handle._slot] = _handle._generation;
    table.objects[_handle._slot] = this;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!_handle.IsAlive()) return;
    Table().generations[_handle._slot] = 0;
    Table().objects[_handle._slot] = nullptr;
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
