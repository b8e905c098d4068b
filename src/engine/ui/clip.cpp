#include "engine/ui/element.h"

namespace engine {

/// Nothing below this node shows, or is hit, outside its rectangle.
class Clip final : public Element {
public:
    void Affect(Inherited& inherited) const override {
        inherited.clip = inherited.clip.Intersection(rect().worldRect());
    }
};

ENGINE_COMPONENT(Clip);

}  // namespace engine
