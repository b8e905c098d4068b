#pragma once

namespace engine {

/// Content that knows how much room it would like, in canvas units.
class IMeasurable {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~IMeasurable() = default;
};

}  // namespace engine
