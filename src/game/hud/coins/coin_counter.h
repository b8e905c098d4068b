#pragma once

namespace engine {
class Label;
}

namespace nebrix {

/// The HUD's "x 12", whose text is the only record of what it shows.
struct CoinCounter {
    /// How a count is split over the icons that fly to the top bar.
    struct Flight {
        int icons;
        int countInOneZint;
    };

    static int Read(const engine::Label& label);
    /// Not below 0.
    static void Write(engine::Label& label, int count);
    static void Add(engine::Label& label, int amount) { Write(label, Read(label) + amount); }
    /// At most 30 icons.
    static Flight PlanFlight(int count);
};

}  // namespace nebrix
