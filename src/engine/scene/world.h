#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Everything that is alive: the loaded scene, and the nodes that outlive it.
class World {
public:
    /// Whatever lies under this node goes at the next scene load.
    static Node& scene();
    static Node& persistent();

    /// Searches the scene, then the persistent nodes. Slow; keep the result.
    template <class T>
    static T* Find(Search search = Search::ActiveOnly) {
        T* found = scene().GetInChildren<T>(search);
        return found ? found : persistent().GetInChildren<T>(search);
    }
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> all = scene().GetAllInChildren<T>(search);
        for (T* found : persistent().GetAllInChildren<T>(search)) all.push_back(found);
        return all;
    }
    static int CountNodes();

    /// While `sheet` exists and is active, scaled time stands still and only the updates, routines and tweens
    /// of that node and those below it run. The time scale is left alone. Of several sheets, the newest runs.
    static void HoldFor(Node& sheet);
    static bool IsHeld();
    /// Whether the hold lets work run that belongs to `owner`.
    static bool MayRun(Handle owner);
};

}  // namespace engine
