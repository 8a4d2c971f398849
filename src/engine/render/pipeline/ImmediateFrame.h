#pragma once

namespace Engine {

class DrawList;

namespace ImmediateFrame {

// Draws the immediate-mode controls declared since the last call into a list whose view is in pixels.
void Finish(DrawList& list);

} // namespace ImmediateFrame

} // namespace Engine
