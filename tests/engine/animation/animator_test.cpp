/*
 * Spawns nodes from data text, lets simulated time pass, and checks the state, the parameters and
 * the pose that result. The two behaviours count into the animator's own integers, which makes
 * their callbacks visible to the tests. The last test covers the simpler Animation component.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "support/harness.h"

namespace engine {
namespace {

struct CountExits final : StateBehaviour {
    void OnStateExit(Animator& animator) override { animator.SetInteger("Shots", animator.GetInteger("Shots") + 1); }
};

struct CountFirstEntry final : StateBehaviour {
    void OnStateEnter(Animator& animator) override {
        // The behaviour destroys itself after its first count, so Entries stays 1 however often
        // Shoot is entered again.
        animator.SetInteger("Entries", animator.GetInteger("Entries") + 1);
        Destroy();
    }
};

ENGINE_RECORD(CountExits);
ENGINE_RECORD(CountFirstEntry);

constexpr std::string_view kSoldier = R"(
name: Soldier
Animator:
  parameters: {Pace: 2}
  triggers: [Hit]
  fromAnyState: [{to: Flinch, when: [Hit]}]
  states:
    - {name: Idle, transitions: [{to: Shoot, when: [Shoot_b, Shots < 3]}]}
    - name: Shoot
      speedParameter: Pace
      clip: {tracks: [{node: Arm, position: [[0, [0, 0, 1]], [1, [0, 0, 2]]]}]}
      behaviours: [{type: CountExits}, {type: CountFirstEntry}]
      transitions: [{to: Shoot, when: [Shots < 2], atEnd: true}, Idle]
    - {name: Flinch, clip: {length: 0.2}, transitions: [Idle]}
children: [{name: Arm, position: [0, 1, 0]}]
)";

TEST(Animator, FollowsParametersAndTellsEachCopysOwnBehaviours) {
    Node& original = harness::Spawn(kSoldier);
    // The copy is made before either soldier is driven, and waits in Idle during the first pass
    // because its Shoot_b is unset. Behaviours shared between the two would spoil the second pass:
    // CountFirstEntry would already be gone.
    for (Node* soldier : {&original, &original.Copy(*original.parent())}) {
        auto& animator = soldier->Require<Animator>();
        animator.SetBool("Shoot_b", true);
        // At Pace 2 the clip of one second takes half a second. Shoot repeats at 0.5 and 1.0 with
        // Shots at 0 and 1, so 1.3 falls in the third round. At 1.5 Shots is 2 and Idle follows;
        // that exit makes it 3, which bars the way back.
        harness::RunSeconds(1.3f);
        EXPECT_EQ(animator.state(), "Shoot");
        EXPECT_GT(soldier->child(0).localPosition().z, 1);

        harness::RunSeconds(0.5f);
        EXPECT_EQ(animator.state(), "Idle");
        EXPECT_EQ(animator.GetInteger("Shots"), 3);
        EXPECT_EQ(animator.GetInteger("Entries"), 1);
        EXPECT_EQ(soldier->child(0).localPosition(), Vec3(0, 1, 0));
    }
}

TEST(Animator, UsesATriggerOnceAndRebindsToItsData) {
    auto& animator = harness::Spawn(kSoldier).Require<Animator>();
    animator.SetTrigger("Hit");
    harness::RunFrames(2);
    EXPECT_EQ(animator.state(), "Flinch");
    // Flinch lasts 0.2 seconds. A trigger that was not used up would lead from Idle straight back
    // into it.
    harness::RunSeconds(0.3f);
    EXPECT_EQ(animator.state(), "Idle");

    // At speed 0 the clip never reaches its end, so Shoot holds until Rebind.
    animator.SetFloat("Pace", 0);
    animator.Play("Shoot");
    harness::RunSeconds(2);
    EXPECT_EQ(animator.state(), "Shoot");
    animator.Rebind();
    harness::RunFrames();
    EXPECT_EQ(animator.state(), "Idle");
    EXPECT_EQ(animator.GetFloat("Pace"), 2);
    EXPECT_EQ(animator.GetInteger("Shots"), 0);
}

TEST(Animation, LoopsOnTopOfTheRestPoseAndRewindsWhenStopped) {
    harness::AddDataFile("animations/turn",
                         "{loop: true, tracks: [{node: Sails, ease: linear, rotation: [[0, 0], [4, [0, 360, 0]]]}]}");
    Node& mill = harness::Spawn("{name: Mill, Animation: turn, children: [{name: Sails, rotation: 10}]}");
    harness::RunSeconds(5);
    // The sails turn 90 degrees a second. Five seconds is one second into the second round: 90,
    // plus the 10 of the rest pose.
    EXPECT_NEAR(mill.child(0).eulerAngles().y, 100, 2);
    mill.Require<Animation>().Stop();
    harness::RunSeconds(1);
    EXPECT_NEAR(mill.child(0).eulerAngles().y, 10, 0.01);

    // The animation needs a node named Sails, which this one lacks.
    EXPECT_THROW(harness::Spawn("{name: Bare, Animation: turn}"), DataError);
}

}  // namespace
}  // namespace engine
