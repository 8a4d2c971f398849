/*
 * Emits, ages and draws particles that are stored as seeds, which hold what was rolled at birth
 * and the birth's time on the system's clock. UpdateAll or Simulate calls Advance, which moves the
 * clock, removes expired seeds and lets EmitOver place new births within the step through Spawn.
 * Nothing else is integrated from frame to frame: Evaluate works out a particle's look from its
 * age, and QuadOf turns that into corners for both drawing and bounds. World-space seeds are
 * measured from an anchor that follows the emitter in jumps.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/core/text/Format.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float ShortestDuration = 0.01f;
// Gives the first step a sliver of time, so that a burst at 0 falls inside it although no time has
// passed since the start.
constexpr double Instant = 1e-6;
// An emitter that moves further in one frame was put there, and leaves no trail on the way.
constexpr float LongestTrailStep = 12;
constexpr int MostParticles = 20'000;
constexpr float LongestSeconds = 100;
constexpr float MostTiles = 256;

struct Systems {
    std::vector<Ref<ParticleSystem>> running;
    RandomGenerator seeds{0x5eed};
};

RunLocal<Systems> s_Systems;

Vector2 Heading(float degrees)
{
    return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
}

// Which of `count` frames shows at that share of a particle's life.
int FrameAt(float progress, int cycles, int count)
{
    // The remainder starts the frames again on each cycle: at progress 0.55 with 2 cycles of 4
    // frames, 4.4 becomes 4 and wraps to frame 0.
    return std::max(ToInt(progress * static_cast<float>(cycles) * static_cast<float>(count)), 0) % count;
}

// Tiles count along the rows from the upper left.
Rect TileAt(const Rect& sheet, const ParticleSettings& settings, float progress)
{
    const int across = std::max(ToInt(settings.tiles.x), 1), down = std::max(ToInt(settings.tiles.y), 1);
    // A fixed row animates over its own columns only. With 4 by 2 tiles and row 1, column 2 is
    // frame 2 + 4 = 6.
    const int frame = settings.row < 0 ? FrameAt(progress, settings.cycles, across * down)
                                       : FrameAt(progress, settings.cycles, across) + settings.row % down * across;
    const Vector2 size = sheet.Size() / Vector2(across, down);
    // Texture coordinates grow upward while frames count downward, so the row is flipped: frame 6
    // of 4 by 2 tiles is column 2 at height 2 - 1 - 1 = 0, the bottom.
    const Vector2 min = sheet.Min() + size * Vector2(frame % across, down - 1 - frame / across);
    return Rect::FromCorners(min, min + size);
}

} // namespace

void ParticleSystem::UpdateAll()
{
    std::vector<Ref<ParticleSystem>>& running = s_Systems->running;
    // Disabled systems leave the list here and not in OnDisable. The flag is refreshed in the same
    // pass, so it stays true for exactly those that remain.
    std::erase_if(running, [](ParticleSystem* system) {
        if (system)
            system->m_IsListed = system->IsActiveAndEnabled();
        return !system || !system->m_IsListed;
    });
    for (ParticleSystem* system : running)
        if (!system->m_IsManual)
            system->Advance(Time::DeltaTime());
}

void ParticleSystem::OnAdded()
{
    const auto requireWithin = [this](std::string_view field, float value, float most) {
        if (value < 0 || value > most)
            throw DataError(
                Format("{0}: ParticleSystem: {1}: it must be from 0 to {2}", GetTransform()->Path(), field, most));
    };
    // These values bound the loops and births of a step. The burst counts need no check, as they
    // are cut to maxParticles where they are used.
    requireWithin("maxParticles", static_cast<float>(m_Settings.maxParticles), MostParticles);
    requireWithin("delay", m_Settings.delay, LongestSeconds);
    for (const float life : {m_Settings.life.min, m_Settings.life.max})
        requireWithin("life", life, LongestSeconds);
    for (const auto& [seconds, count] : m_Settings.burst.items)
        requireWithin("burst", seconds, LongestSeconds);
    for (const float tiles : {m_Settings.tiles.x, m_Settings.tiles.y})
        requireWithin("tiles", tiles, MostTiles);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // The shared generator starts from a fixed seed, so systems enabled in the same order get the
    // same random sequences.
    m_Random = RandomGenerator(s_Systems->seeds.Next());
    // A system that was disabled and enabled again between two updates is still listed, and must
    // not be added twice or it would advance twice a frame.
    if (!std::exchange(m_IsListed, true))
        s_Systems->running.emplace_back(this);
    if (m_Settings.autoPlay)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    Stop(false);
    Clear();
}

void ParticleSystem::Play(bool withChildren)
{
    if (withChildren) {
        for (ParticleSystem* system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
            system->Play(false);
    } else if (!std::exchange(m_IsEmitting, true)) {
        m_Owed = 0;
        // Without a last position, the next Advance counts as the first step and sets the start
        // time anew.
        m_LastPosition.reset();
    }
}

void ParticleSystem::Stop(bool withChildren)
{
    if (withChildren)
        for (ParticleSystem* system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
            system->Stop(false);
    m_IsEmitting = false;
}

void ParticleSystem::Emit(int count)
{
    // Works whether or not the system is emitting. Spawn still refuses births beyond maxParticles,
    // so the limit here merely saves useless rounds.
    for (int i = std::min(count, m_Settings.maxParticles); i > 0; --i)
        Spawn(0, {});
}

void ParticleSystem::Simulate(float seconds)
{
    m_IsManual = true;
    Advance(seconds);
}

void ParticleSystem::Advance(float seconds)
{
    const double before = m_Clock;
    m_Clock += seconds;
    // Expiry comes before the early return, so that particles of a stopped system still die.
    std::erase_if(m_Particles, [this](const Seed& seed) { return m_Clock - seed.birth >= seed.life; });
    if (!m_IsEmitting || seconds <= 0)
        return;

    // The first step comes after whoever made the object has put it in its place.
    const glm::dvec3 position = GetTransform()->LocalToWorld().translation;
    const bool isFirstStep = !m_LastPosition;
    // On the first step the fallback is the present position, which makes the movement zero.
    Vector2 moved(position - m_LastPosition.value_or(position));
    m_LastPosition = position;
    if (glm::length(moved) > LongestTrailStep)
        moved = {};

    if (isFirstStep) {
        // Time starts with the first frame that is seen, or a flash would be half over by then.
        const bool isWarm = m_Settings.prewarm && m_Settings.loop;
        // Prewarming starts the longest possible life in the past, so the first step fills in the
        // particles that would still be alive, and the delay is ignored. Otherwise the start lies
        // `delay` seconds ahead, and the emission times stay negative until then.
        const float headStart = isWarm ? std::max(m_Settings.life.min, m_Settings.life.max) : -m_Settings.delay;
        m_StartedAt = m_Clock - Instant - headStart;
    }
    EmitOver(isFirstStep ? -Instant : before - m_StartedAt, m_Clock - m_StartedAt, moved);
}

// Times count from the start of emitting, and `to` is now. Particles are born along the way, in time and in space,
// so that a stream looks the same at any frame rate.
void ParticleSystem::EmitOver(double from, double to, Vector2 moved)
{
    const double duration = std::max(m_Settings.duration, ShortestDuration);
    const auto spawnAt = [&](double time) {
        // The shift leads back from the emitter's present place: halfway through a step in which
        // it moved by (2, 0), it is (-1, 0).
        Spawn(static_cast<float>(to - time), moved * static_cast<float>((time - to) / (to - from)));
    };
    const double start = std::max(from, 0.0), end = m_Settings.loop ? to : std::min(to, duration);
    // This is settled before the early return. The step that passes the duration still emits its
    // part up to the end.
    m_IsEmitting = m_Settings.loop || to <= duration;
    if (end <= start)
        return;

    for (const auto& [offset, count] : m_Settings.burst.items) {
        // The first repeat that is not before this step: with start 2.5, offset 0.2 and duration
        // 1, ceil(2.3) gives round 3 and the time 3.2. The loop below excludes `to`, which is the
        // next step's start, so a burst on the boundary belongs to the later step.
        const double round = m_Settings.loop ? std::max(std::ceil((start - offset) / duration), 0.0) : 0;
        for (double time = offset + round * duration; time >= start && time < to; time += duration) {
            for (int i = std::min(count, m_Settings.maxParticles); i > 0; --i)
                spawnAt(time);
            if (!m_Settings.loop)
                break;
        }
    }

    // The limit keeps a high rate or a long first step from looping over births that could not
    // fit.
    const double amount = std::min<double>(
        m_Settings.rate * (end - start) + m_Settings.ratePerUnit * glm::length(moved), m_Settings.maxParticles);
    if (amount <= 0)
        return;
    const int count = ToInt(m_Owed + amount);
    // Particle i is born when the debt plus the share of the amount reaches i. With 0.4 owed and
    // an amount of 1.7, two are born, at 0.6 / 1.7 and 1.6 / 1.7 of the step, and 0.1 stays owed.
    // The debt must change after the loop, since the times depend on the old one.
    for (int i = 1; i <= count; ++i)
        spawnAt(start + (end - start) * (i - m_Owed) / amount);
    m_Owed += amount - count;
}

// `shift` is where the emitter was at the birth, from where it is now.
void ParticleSystem::Spawn(float age, Vector2 shift)
{
    const ParticleSettings& settings = m_Settings;
    const float life = Roll(settings.life);
    // A birth early in a long step may already be past its life. This also turns away a life of 0,
    // so Evaluate can divide by it.
    if (age >= life || ParticleCount() >= settings.maxParticles)
        return;

    const auto pick = [this](const auto& items) {
        return static_cast<std::uint16_t>(items.size() > 1 ? m_Random.Next() % items.size() : 0);
    };
    // The spread is centred on the direction: 90 with a spread of 40 gives headings from 70 to 110
    // degrees.
    const Vector2 heading = Heading(settings.direction + settings.spread * Roll({-0.5f, 0.5f}));
    const Vector2 inBox = settings.box * Vector2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    Seed seed{.birth = m_Clock - age,
              .life = life,
              .position = inBox + heading * Roll(settings.radius),
              .velocity = heading * Roll(settings.speed),
              .size = Roll(settings.size),
              .rotation = Roll(settings.rotation),
              .spin = Roll(settings.spin),
              .scale = 1,
              .color = pick(settings.color.items),
              .sprite = pick(settings.sprite.items)};

    if (settings.worldSpace) {
        const Affine& emitter = GetTransform()->LocalToWorld();
        // This comes before the position is worked out, because it may change the anchor that the
        // position is measured from.
        MoveAnchor(emitter.translation);
        const glm::mat2 turn(emitter.linear);
        // The emitter's turn and scale are fixed into the seed at birth, so its later turning
        // leaves the particle alone. The shift is already in world axes and is not turned.
        seed.position = turn * seed.position + shift + Vector2(emitter.translation - m_Anchor);
        seed.velocity = turn * seed.velocity;
        seed.scale = glm::length(emitter.linear[1]);
        // A particle that follows its path takes its angle from the velocity, which has been
        // turned above; adding the emitter's angle would count it twice.
        if (!settings.FollowsPath())
            seed.rotation += std::atan2(turn[0].y, turn[0].x) * Rad2Deg;
    }
    m_Particles.push_back(seed);
}

// Keeps the anchor near the emitter, so that the particles' floats stay fine however far it travels.
void ParticleSystem::MoveAnchor(const glm::dvec3& emitter)
{
    constexpr double Leash = 100;
    if (!m_Particles.empty() && glm::distance(emitter, m_Anchor) < Leash)
        return;
    // Moving the anchor from 0 to 100 turns a particle at 98 into one at -2, which is the same
    // place in the world.
    for (Seed& seed : m_Particles)
        seed.position += Vector2(m_Anchor - emitter);
    m_Anchor = emitter;
}

Particle ParticleSystem::Evaluate(const Seed& seed) const
{
    const ParticleSettings& settings = m_Settings;
    const float age = static_cast<float>(m_Clock - seed.birth);
    const float progress = age / seed.life;

    // The solution of v' = gravity - drag * v.
    const Vector2 gravity{0, -settings.gravity * seed.scale};
    const bool hasDrag = settings.drag > 0.01f;
    // `kept` is the share of the starting velocity that is left, `coasted` its integral over the
    // age, and `fallen` the integral of that. With drag 2 at age 1 they are about 0.135, 0.432 and
    // 0.284. Very small drag takes the plain formulas, as dividing by it would lose precision.
    const float kept = hasDrag ? std::exp(-settings.drag * age) : 1;
    const float coasted = hasDrag ? (1 - kept) / settings.drag : age;
    const float fallen = hasDrag ? (age - coasted) / settings.drag : age * age / 2;
    const Vector2 velocity = seed.velocity * kept + gravity * coasted;

    Color color = settings.colorOverLife.At(progress);
    // The index was picked at birth and the settings can change since, so it is checked here. An
    // empty list leaves the curve's colour as it is.
    if (seed.color < settings.color.items.size())
        color = color * settings.color.items[seed.color];
    color.a *= settings.alphaOverLife.At(progress);

    const auto& sprites = settings.sprite.items;
    const int count = static_cast<int>(sprites.size());
    const int frame = settings.animate && count > 0 ? FrameAt(progress, settings.cycles, count) : seed.sprite;
    const Sprite* sprite = frame < count ? sprites[frame].get() : nullptr;

    const float course = settings.FollowsPath() ? std::atan2(velocity.y, velocity.x) * Rad2Deg : 0;
    return {.position = {seed.position + seed.velocity * coasted + gravity * fallen, 0},
            .velocity = {velocity, 0},
            .rotation = course + seed.rotation + seed.spin * age,
            .size = seed.size * seed.scale * settings.sizeOverLife.At(progress),
            .color = Color32::From(color),
            .remainingLifetime = seed.life - age,
            .startLifetime = seed.life,
            .sprite = sprite,
            .uv = TileAt(sprite ? sprite->Uv() : Rect{0, 0, 1, 1}, settings, progress)};
}

Quad ParticleSystem::QuadOf(const Particle& particle) const
{
    // A sprite keeps its proportions and its pivot; a tile is centred.
    Rect shape{-0.5f, -0.5f, 1, 1};
    if (const Sprite* sprite = particle.sprite; sprite && m_Settings.tiles == Vector2(1)) {
        const float width = sprite->Size().x;
        // Both axes are divided by the full width, which makes a particle's size the width of the
        // untrimmed sprite and keeps its proportions.
        shape = Rect::FromCorners(sprite->Trimmed().Min() / width, sprite->Trimmed().Max() / width);
    } else if (sprite) {
        const Vector2 tile = particle.uv.Size() * sprite->GetTexture()->Size();
        // The height follows the tile's shape in pixels: 64 by 32 gives height 0.5, centred by
        // starting at -0.25.
        shape.height = tile.y / tile.x;
        shape.y = -shape.height / 2;
    }

    const Vector2 heading = Heading(particle.rotation);
    // Stretching lengthens only the axis along the heading: size 1, stretch 0.1 and speed 5 give
    // 1.5 by 1.
    const Vector2 along = heading * (particle.size + m_Settings.stretch * glm::length(particle.velocity));
    const Vector2 across = Vector2(-heading.y, heading.x) * particle.size;
    Quad quad = MakeQuad(shape, particle.uv, particle.color);
    for (Vertex& vertex : quad)
        vertex.position = particle.position + Vector3(along * vertex.position.x + across * vertex.position.y, 0);
    return quad;
}

Affine ParticleSystem::SimulationToWorld() const
{
    // World-space seeds already contain the emitter's turn and scale, so only the anchor's
    // translation is left to apply.
    return m_Settings.worldSpace ? Affine{.translation = m_Anchor} : GetTransform()->LocalToWorld();
}

std::vector<Particle> ParticleSystem::GetParticles() const
{
    std::vector<Particle> particles;
    for (const Seed& seed : m_Particles) {
        Particle& particle = particles.emplace_back(Evaluate(seed));
        if (m_Settings.worldSpace)
            particle.position = SimulationToWorld().Point(particle.position);
    }
    return particles;
}

Bounds ParticleSystem::GetBounds() const
{
    // Without particles the limits below would stay inside out, so the bounds shrink to the
    // emitter's position.
    if (m_Particles.empty())
        return {GetTransform()->Position(), {}};
    Vector3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Seed& seed : m_Particles) {
        for (const Vertex& vertex : QuadOf(Evaluate(seed))) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
    }
    return SimulationToWorld().Box(Bounds::FromCorners(min, max));
}

void ParticleSystem::Submit(DrawList& list)
{
    if (m_IsHidden)
        return;
    if (m_Settings.worldSpace)
        list.SetTransform(SimulationToWorld());
    for (const Seed& seed : m_Particles) {
        const Particle particle = Evaluate(seed);
        list.AddQuads(particle.sprite ? particle.sprite->GetTexture().get() : nullptr, QuadOf(particle));
    }
}

void ParticleSystem::DescribeFields(FieldList& fields)
{
    Renderer::DescribeFields(fields);
    m_Settings.DescribeFields(fields);
}

} // namespace Engine
