/*
 * Shows floating labels taken from one pool for each kind of label. Both ShowText forms end in
 * ShowHint, which checks font and parent, creates the pool on first use, places a label and starts
 * its HintText. When the play ends, a callback puts the label back in the pool. The kinds differ
 * only in their pool name and in the template that BuildTemplate makes.
 */
#include "ui/hints/HintTextManager.h"

#include "engine/canvas/graphics/Image.h"
#include "framework/Global.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/resources/ResourceManager.h"
#include "ui/FontAtlas.h"
#include "ui/GuiCanvas.h"
#include "ui/hints/HintText.h"

namespace Framework {

namespace {

constexpr int PoolMaxSize = 10;
constexpr Vector2 TextSize{600, 50};
constexpr Vector2 PromptBoxSize{260, 50};
// The box ends at the edge of the screen, which would cut the outline of the last letter.
constexpr float PromptTextInset = 10;

// As a variable template this gives each Kind a pool of its own, so bare texts and boxed prompts
// never mix.
template <class Kind>
Engine::RunLocal<std::shared_ptr<SceneObjectPool>> s_Pool;

// Inactive, with a canvas group.
Engine::SceneObject* NewTemplate(std::string name)
{
    Engine::SceneObject* label = Engine::SceneObject::Create(std::move(name));
    // The template has to outlive the scene in which the first label was shown, as the pool goes
    // on using it.
    Engine::KeepAcrossScenes(*label);
    label->SetActive(false);
    // Labels float over other elements and must not take their pointer events.
    label->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);
    return label;
}

Engine::Text* AddLine(Engine::SceneObject& object)
{
    auto* text = object.AddComponent<Engine::Text>();
    text->GetRectTransform()->SetSizeDelta(TextSize);
    text->SetWrap(false);
    text->SetShrink(false);
    return text;
}

} // namespace

template <class Kind>
void FloatingLabels<Kind>::ShowText(Vector3 start, const std::string& text, FontIndex font, const HintInfo& info)
{
    ShowHint(Gui::GuiCanvas::HpGroup(), start, text, font, info, nullptr);
}

template <class Kind>
void FloatingLabels<Kind>::ShowText(Engine::Transform* parent, Vector3 start, const std::string& text, FontIndex font,
                                    const HintInfo& info)
{
    ShowHint(parent, start, text, font, info, nullptr);
}

template <class Kind>
void FloatingLabels<Kind>::ShowHint(Engine::Transform* parent, Vector3 start, const std::string& text,
                                    FontIndex fontIndex, HintInfo info, const FontAtlas* atlas)
{
    // HintText adds the offset to a world position, so it is converted from canvas units here.
    // `info` is a copy, and the caller's stays unconverted.
    info.moveOffset = Gui::GuiCanvas::ConvertUIValue(info.moveOffset);
    const auto font = FontAtlas::GetFont(fontIndex, atlas);
    // This also catches a null group handed on by the first ShowText.
    if (!parent)
        parent = Gui::GuiCanvas::CanvasT();
    // Under a hidden parent it could never play to its end.
    if (!font || !parent || !parent->GetSceneObject()->ActiveInHierarchy())
        return;

    // A reference, so that the pool created below is stored for the next call and for the callback
    // that returns the label.
    std::shared_ptr<SceneObjectPool>& pool = *s_Pool<Kind>;
    if (!pool)
        pool = ObjectPoolManager::Instance().CreatePool(Kind::PoolName, 0, PoolMaxSize, Kind::BuildTemplate());

    // Taken only after the checks above, since a label that never plays would never be returned.
    Engine::SceneObject* label = pool->NextAvailableObject();
    label->GetTransform()->SetParent(parent, false);
    // Play leaves a label at its end scale, so a reused one is set back before it starts.
    label->GetTransform()->SetLocalScale(Vector3(info.startScale));
    // The callback looks the pool up again and captures nothing, so it does not depend on this
    // call's locals.
    label->GetComponent<HintText>()->StartPlay(start, text, font, info, [](Engine::SceneObject* finished) {
        (*s_Pool<Kind>)->ReturnObjectToPool(Kind::PoolName, finished);
    });
}

template <class Kind>
void FloatingLabels<Kind>::PreloadFont(const std::string& bundleName)
{
    ResourceManager::Instance().LoadAssetBundle(bundleName);
}

Engine::SceneObject* HintTextManager::BuildTemplate()
{
    Engine::SceneObject* label = NewTemplate("TextPop");
    label->AddComponent<HintText>()->Init(AddLine(*label));
    return label;
}

Engine::SceneObject* PromptText::BuildTemplate()
{
    constexpr Vector2 RightEdge{1, 0.5f};
    Engine::SceneObject* label = NewTemplate("PromptText");
    auto* box = label->AddComponent<Engine::Image>();
    box->SetSprite(Client::Global::LoadSprite("propertyicon", "tishikuang"));
    // Without its sprite the image would draw as a plain rectangle, so the box is switched off and
    // only the text shows.
    box->SetEnabled(box->GetSprite() != nullptr);
    // With the pivot at the middle of the right edge, the box extends 260 units to the left of the
    // position it is given.
    box->GetRectTransform()->SetPivot(RightEdge);
    box->GetRectTransform()->SetSizeDelta(PromptBoxSize);

    Engine::SceneObject* line = Engine::SceneObject::Create("Text");
    line->GetTransform()->SetParent(label->GetTransform(), false);
    Engine::Text* text = AddLine(*line);
    // Anchor and pivot both sit on the box's right edge, so the inset of 10 is measured from there
    // whatever the width of the text.
    text->GetRectTransform()->SetAnchor(RightEdge);
    text->GetRectTransform()->SetPivot(RightEdge);
    text->GetRectTransform()->SetAnchoredPosition({-PromptTextInset, 0});
    // The HintText sits on the box but colours the child's text, so scaling and moving carry both
    // along.
    label->AddComponent<HintText>()->Init(text);
    return label;
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here. A new kind needs its own line.
template class FloatingLabels<HintTextManager>;
template class FloatingLabels<PromptText>;

} // namespace Framework
