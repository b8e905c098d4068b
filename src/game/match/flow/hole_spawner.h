#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace engine {
class Camera;
}

namespace nebrix {

class Enemy;
class SpawnPoint;

/// Puts the holes of one match on their spawn points and enters them in the match's tables.
class HoleSpawner {
public:
    /// Returns the point that it took.
    SpawnPoint& CreatePlayer(engine::Camera& camera);
    /// No more than there are free points. Each wears one of `skins`.
    void CreateEnemies(int count, std::span<const engine::Template<>> skins);
    /// The bot of this nickname, made as fast as the fastest; without one, the fastest takes the nickname.
    Enemy& GetEnemyTargetWithName(const std::string& nickname);

    /// The nicknames that no bot has taken yet.
    std::vector<std::string> enemyName;

private:
    void CreateEnemy(SpawnPoint& point, const engine::Template<>& skin);
};

}  // namespace nebrix
