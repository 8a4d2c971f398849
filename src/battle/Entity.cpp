/*
 * Each constructed entity takes the next value of one run-wide counter.
 */
#include "battle/Entity.h"

#include "engine/core/RunLocal.h"

namespace Client {

namespace {
Engine::RunLocal<std::uint32_t> s_LastId;
}

Entity::Entity() : m_UniqueId(++*s_LastId) {}

} // namespace Client
