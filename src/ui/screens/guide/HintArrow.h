#pragma once

namespace Client {

// The side of a control on which the tutorial's tip stands.
enum class HintArrow { Left, Top, Right, Bottom, Null };

} // namespace Client
