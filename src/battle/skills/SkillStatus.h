#pragma once

namespace Client {

enum class SkillStatus { None, CDStart, CastBegin, ShootBegin, ShootEnd, CastEnd };

} // namespace Client
