#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {

// Clips the drawing and the ray tests of its descendants to the upright box around its rectangle.
class RectMask final : public CanvasBehaviour {
public:
    ~RectMask() override;

    void OnAdded() override;
};

} // namespace Engine
