#pragma once

#include <cstdint>

namespace Client {

// Anything in the rules that is told apart by a number. Numbers start at 1 and are not reused within a run.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    std::uint32_t UniqueId() const { return m_UniqueId; }

    // Ends its life in the game; whoever still holds it may go on reading it.
    virtual void Exit() = 0;

protected:
    Entity();

private:
    std::uint32_t m_UniqueId;
};

} // namespace Client
