/*
 * Builds particle systems from snippets of JSON, runs them for a set time and compares counts,
 * motion and looks with values that can be worked out by hand. Make wraps a snippet into a
 * template and returns the component of the new instance. Time moves in whole frames and a
 * particle begins to age after the frame that bears it, so a test that wants an age of one second
 * runs one frame longer.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Particles : public EngineTest {
protected:
    // The fields land between the component's braces, so they must be bare JSON pairs without a
    // trailing comma. Settings that are refused throw from here.
    static ParticleSystem* Make(const std::string& fields)
    {
        const auto effect =
            Template::FromJson(Json::Parse(R"({"name": "effect", "ParticleSystem": {)" + fields + "}}"));
        return Instantiate(effect->Root())->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, AreBornByBurstsAndRatesAndDieOfAge)
{
    // Looping over 0.5 seconds bears 1, 2, 1, 2 and 1 particles at 0, 0.3, 0.5, 0.8 and 1.0
    // seconds, 7 by 1.1. A rate of 10.5 yields 10 whole particles. A life of 0.02 is shorter than
    // a frame, yet the particles are there in the frame that bears them. A system still waiting
    // out its delay counts as emitting.
    const struct {
        const char* fields;
        double seconds;
        int count;
        bool isEmitting;
    } cases[] = {
        {R"("burst": 5)", 0.5, 5, true},
        {R"("burst": 5, "life": 0.02)", FrameSeconds, 5, true},
        {R"("burst": 5)", 1.1, 0, false},
        {R"("burst": 5, "delay": 0.6)", 0.5, 0, true},
        {R"("burst": 5, "delay": 0.6)", 1.5, 5, true},
        {R"("burst": 5, "autoPlay": false)", 0.5, 0, false},
        {R"("burst": [[0, 1], [0.3, 2]], "duration": 0.5, "life": 9)", 2, 3, false},
        {R"("burst": [[0, 1], [0.3, 2]], "duration": 0.5, "life": 9, "loop": true)", 1.1, 7, true},
        {R"("rate": 10.5, "life": 9)", 3, 10, false},
        {R"("rate": 20, "loop": true, "prewarm": true, "life": 1)", 0.066, 20, true},
        {R"("rate": 1e9, "loop": true, "maxParticles": 40)", 0.5, 40, true},
    };
    for (const auto& [fields, seconds, count, isEmitting] : cases) {
        const ParticleSystem* system = Make(fields);
        RunFor(seconds);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
        EXPECT_EQ(system->IsEmitting(), isEmitting) << fields;
    }
}

TEST_F(Particles, FlyFadeAndTurnAsTheirSettingsSay)
{
    const std::string shot = R"("burst": 1, "life": 2, "direction": 0, "spread": 0, "speed": 4, )";
    const ParticleSystem* falling = Make(shot + R"("gravity": 4, "align": true, "size": 3, "sizeOverLife": [1, 0],
        "color": "#ff8000", "alphaOverLife": [[0, 0], [0.25, 1], [0.75, 0]], "tiles": [3, 3])");
    const ParticleSystem* braking = Make(shot + R"("drag": 8, "radius": 1, "spin": 90)");
    RunFor(FrameSeconds + 1);

    const Particle first = falling->GetParticles().at(0);
    // After one second the shot is 4 across and 4 / 2 down, and its velocity of (4, -4) points to
    // -45 degrees. Half its life is over: size 3 has shrunk to 1.5, alpha is midway between 1 at
    // 0.25 and 0 at 0.75, and the middle one of nine tiles shows.
    EXPECT_LT(glm::distance(first.position, Vector3(4, -2, 0)), 1e-3f);
    EXPECT_NEAR(first.rotation, -45, 0.01);
    EXPECT_NEAR(first.size, 1.5, 1e-3);
    EXPECT_EQ(first.color.g, 128);
    EXPECT_NEAR(first.color.a, 128, 1);
    EXPECT_LT(glm::distance(first.uv.Center(), Vector2(0.5f)), 1e-4f);

    const Particle second = braking->GetParticles().at(0);
    // It starts on the radius of 1, and drag slows it exponentially, so it comes to rest near 1 +
    // 4 / 8.
    EXPECT_NEAR(second.position.x, 1.5, 1e-3);
    EXPECT_NEAR(second.rotation, 90, 0.01);
}

TEST_F(Particles, ATrailStaysBehindEvenlySpacedAndSkipsAJump)
{
    ParticleSystem* trail = Make(R"("worldSpace": true, "loop": true, "ratePerUnit": 2, "life": 9)");
    // A move of 2 units bears four particles, so the steps to 502 and 504 give the first eight.
    // The leaps to 500 and 900 bear none, and the step to 901 adds two.
    for (const float x : {500.f, 502.f, 504.f, 900.f, 901.f}) {
        trail->GetTransform()->SetPosition({x, 0, 0});
        Step();
    }
    const std::vector<Particle> particles = trail->GetParticles();
    ASSERT_EQ(particles.size(), 10u);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(particles[i].position.x, 500.5 + i * 0.5, 1e-3);
    EXPECT_NEAR(particles[9].position.x, 901, 1e-3);
}

TEST_F(Particles, StartAfreshWhenReactivatedAndLeaveTheRulesDiceAlone)
{
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);

    ParticleSystem* system = Make(R"("burst": 3, "speed": [1, 5])");
    RunFor(0.5);
    system->GetSceneObject()->SetActive(false);
    system->GetSceneObject()->SetActive(true);
    RunFor(0.9);
    // The first burst would be 1.4 seconds old and dead by now, so these three come from a new
    // one.
    EXPECT_EQ(system->ParticleCount(), 3);
    // The speeds are drawn at random, yet the shared sequence must stand where the seed left it.
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(Particles, SettingsThatWouldNeverFinishAFrameAreRefused)
{
    // Near the largest float, working through one cycle or particle after another would not end in
    // any useful time. The tile counts multiply to 2 to the power of 32, which does not fit in 32
    // bits.
    for (const char* fields : {R"("loop": true, "prewarm": true, "burst": 1, "life": 3e38)",
                               R"("loop": true, "burst": [[-3e38, 1]])", R"("loop": true, "burst": 1, "delay": -3e38)",
                               R"("rate": 3e38, "maxParticles": 2147483647)", R"("tiles": [65536, 65536])"})
        EXPECT_THROW(Make(fields), DataError) << fields;
}

} // namespace
