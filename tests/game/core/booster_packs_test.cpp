/*
 * Checks which pack stands in for a closed one and what a pack costs. The first test writes its
 * own catalogue files, then opens boosters one after another; the second changes the shared skins
 * directly and asks for the price.
 */
#include "game/boosters/boosters_controller.h"
#include "game/boosters/boosters_pack_parameters.h"
#include "game/core/containers/booster_packs_alternatives_container.h"
#include "game/skins/skins_data_base.h"
#include "support/harness.h"

namespace nebrix {
namespace {

TEST(BoosterPacks, AClosedPackGivesWayToTheBestOpenOne) {
    for (const std::string kind : {"Vampire", "Clone", "Freeze", "Immortal", "Autoplay"}) {
        harness::AddDataFile("catalogues/" + kind,
                             "{type: BoostersPackParameters, icon: gift, count: 3, minSoftPrice: 250, maxSoftPrice: "
                             "350, pack: {use: boosters/pack_gift, with: {first: " +
                                 kind + "}}}");
    }
    harness::AddDataFile("catalogues/BoosterPacksAlternativesContainer", R"(
type: BoosterPacksAlternativesContainer
data:
  - defaultBoosterPack: Vampire
    alternatives: [{pack: Clone, priority: 1}, {pack: Freeze, priority: 2}, {pack: Immortal, priority: 2}]
)");
    BoostersController::LoadBoostersData(false);
    const auto pack = [](const char* name) { return &engine::LoadAsset<BoostersPackParameters>(name); };
    const auto& packs = BoosterPacksAlternativesContainer::LoadFromResources();
    // Autoplay has no entry in the container, and Vampire has one but no opened alternative yet;
    // both give null.
    EXPECT_EQ(packs.TruGetAlternativePack(*pack("Autoplay")), nullptr);
    EXPECT_EQ(packs.TruGetAlternativePack(*pack("Vampire")), nullptr);

    // Openings add up, so the order matters. Immortal beats Clone with priority 2 over 1, Freeze
    // ties with Immortal but is listed earlier, and Vampire itself wins once opened.
    for (const char* opened : {"Clone", "Immortal", "Freeze", "Vampire"}) {
        BoostersController::OpenBooster(*engine::ParseEnum<BoosterType>(opened));
        EXPECT_EQ(packs.TruGetAlternativePack(*pack("Vampire")), pack(opened));
    }
}

TEST(BoosterPacks, ThePriceGrowsWithTheSkinsAndRoundsHalvesToEven) {
    BoostersPackParameters pack;
    pack.minSoftPrice = 250;
    pack.maxSoftPrice = 350;
    EXPECT_FALSE(pack.IsAllBoostersInPackOpened());

    // Must stay a reference, since GetPrice reads the shared database and would not see changes to
    // a copy.
    std::vector<BaseSkin>& skins = SkinsDataBase::LoadFromResources().data;
    skins.front().skinType = SkinType::Opened;
    // Prices round to hundreds: 250 is 2.5 hundreds and goes to 2, while 350 is 3.5 and goes to 4.
    EXPECT_EQ(pack.GetPrice(), 200);
    for (BaseSkin& skin : skins) skin.skinType = SkinType::Opened;
    EXPECT_EQ(pack.GetPrice(), 400);
}

}  // namespace
}  // namespace nebrix
