#pragma once

#include "engine/core/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSettings.h"

namespace Engine {

// A live particle as it looks now.
struct Particle {
    Vector3 position; // in the system's space, or in the world when it simulates there
    Vector3 velocity;
    float rotation; // degrees, anticlockwise
    float size;     // its width
    Color32 color;
    float remainingLifetime;
    float startLifetime;
    const Sprite* sprite; // may be null
    Rect uv;              // of the sprite, or of its current tile
};

// Emits short-lived sprites, for show only. A particle's path is a formula of its age, so a frame that is not
// drawn only counts births and deaths.
class ParticleSystem : public Renderer {
public:
    // For the frame loop: advances every running system by the frame's game time.
    static void UpdateAll();

    ParticleSettings& Settings() { return m_Settings; }
    const ParticleSettings& Settings() const { return m_Settings; }

    // Starts emitting from the beginning, unless it is emitting.
    void Play(bool withChildren = true);
    // Stops emitting; the particles live on.
    void Stop(bool withChildren = true);
    void Clear() { m_Particles.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return m_IsEmitting; }
    // Emitting, or with live particles.
    bool IsAlive() const { return m_IsEmitting || !m_Particles.empty(); }

    // Advances this system alone. From the first call on, the frame loop leaves it to the caller.
    void Simulate(float seconds);
    // A hidden system runs, but cameras do not draw it: for one that a canvas draws.
    void SetHidden(bool isHidden) { m_IsHidden = isHidden; }

    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Oldest first.
    std::vector<Particle> GetParticles() const;
    Bounds GetBounds() const override;

    // Throws a DataError for settings that would take a frame without end.
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void DescribeFields(FieldList& fields) override;

private:
    // All that is decided at a particle's birth.
    struct Seed {
        double birth;
        float life;
        Vector2 position; // from `m_Anchor` when it simulates in the world
        Vector2 velocity;
        float size;
        float rotation;
        float spin;
        float scale; // of the emitter, when it simulates in the world
        std::uint16_t color;
        std::uint16_t sprite;
    };

    void Submit(DrawList& list) override;
    void Advance(float seconds);
    void EmitOver(double from, double to, Vector2 moved);
    void Spawn(float age, Vector2 shift);
    void MoveAnchor(const glm::dvec3& emitter);
    float Roll(ValueRange range) { return m_Random.Range(range.min, range.max); }
    Particle Evaluate(const Seed& seed) const;
    Quad QuadOf(const Particle& particle) const;
    Affine SimulationToWorld() const;

    ParticleSettings m_Settings;
    RandomGenerator m_Random;
    std::vector<Seed> m_Particles;
    double m_Clock = 0;
    double m_StartedAt = 0;
    double m_Owed = 0; // the fraction of a particle that the rates have not yet emitted
    std::optional<glm::dvec3> m_LastPosition;
    glm::dvec3 m_Anchor{0};
    bool m_IsEmitting = false;
    bool m_IsListed = false;
    bool m_IsManual = false;
    bool m_IsHidden = false;
};

} // namespace Engine
