#pragma once

#include "ui/FontIndex.h"
#include "ui/hints/HintInfo.h"

#include <string>

namespace Framework {

class FontAtlas;

// Plays pooled floating labels, of the look that `Kind` builds. Positions are world positions on the canvas.
template <class Kind>
class FloatingLabels {
public:
    // Under the canvas's group of hit-point bars.
    static void ShowText(Vector3 start, const std::string& text, FontIndex font, const HintInfo& info);
    // A null parent is the canvas.
    static void ShowText(Engine::Transform* parent, Vector3 start, const std::string& text, FontIndex font,
                         const HintInfo& info);
    // Shows nothing when the atlas lacks the font.
    static void ShowHint(Engine::Transform* parent, Vector3 start, const std::string& text, FontIndex font,
                         HintInfo info, const FontAtlas* atlas);
    static void PreloadFont(const std::string& bundleName);
};

// Bare texts: damage, healing, money.
class HintTextManager : public FloatingLabels<HintTextManager> {
public:
    static constexpr const char* PoolName = "HintTextPool";

private:
    friend class FloatingLabels<HintTextManager>;
    static Engine::SceneObject* BuildTemplate();
};

// Texts on a box that hangs to the left of its position.
class PromptText : public FloatingLabels<PromptText> {
public:
    static constexpr const char* PoolName = "PromptTextPool";

private:
    friend class FloatingLabels<PromptText>;
    static Engine::SceneObject* BuildTemplate();
};

} // namespace Framework
