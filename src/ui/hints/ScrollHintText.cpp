/*
 * Shows messages in a fixed column of banners that are built once and reused. ShowText makes sure
 * that they exist, takes a slot, fills it and brings it to the front. The time left in a slot
 * drives everything else: LateUpdate counts it down and derives the alpha from it, and TakeSlot
 * treats a slot at 0 as free.
 */
#include "ui/hints/ScrollHintText.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "framework/Global.h"
#include "ui/FontAtlas.h"
#include "ui/GuiCanvas.h"

#include <array>

namespace Framework {

namespace {

constexpr Vector2 HintOffset{0, -120};
constexpr float SlotPitch = 54;
constexpr Vector2 BannerSize{800, 50};
// A long message runs past the banner, but shrinks before it leaves the screen.
constexpr Vector2 LineSize{1300, 50};
constexpr int FontSize = 32;

Engine::RunLocal<std::array<Engine::Ref<ScrollHintText>, ScrollHintText::HintMaxCount>> s_HintList;

Engine::SceneObject* NewChild(std::string name, Engine::Transform* parent)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name));
    object->GetTransform()->SetParent(parent, false);
    return object;
}

} // namespace

void ScrollHintText::ShowText(Engine::Color color, float seconds, const std::string& text)
{
    Init();
    ScrollHintText& slot = TakeSlot();
    slot.SetText(text);
    slot.SetColor(color);
    slot.SetFadeOutDuration(seconds);
    // Siblings draw in order, so the newest banner comes out on top of its neighbours.
    slot.SetAsLastSibling();
    // Above the screens that were opened since the last message, too.
    slot.GetTransform()->Parent()->SetAsLastSibling();
}

void ScrollHintText::Init()
{
    // The first slot stands for all of them, since they are created together.
    if (s_HintList->front())
        return;
    Engine::Transform* group = NewChild("ScrollHintText", Gui::GuiCanvas::CanvasT())->GetTransform();
    for (int i = 0; i < HintMaxCount; ++i) {
        Engine::SceneObject* object = NewChild(std::to_string(i), group);
        // Slot 0 is the highest: the three lie at -120, -174 and -228.
        object->GetTransform()->SetLocalPosition({HintOffset.x, HintOffset.y - SlotPitch * static_cast<float>(i), 0});
        auto* slot = object->AddComponent<ScrollHintText>();
        // Needs the text that Awake creates, so the component must be awake by now.
        slot->SetFont(FontIndex::Heiti, FontSize);
        (*s_HintList)[i] = slot;
    }
}

void ScrollHintText::SetFont(FontIndex font, int size)
{
    m_ComText->SetFont(FontAtlas::GetFont(font));
    m_ComText->SetFontSize(size);
}

void ScrollHintText::SetFadeOutDuration(float seconds)
{
    m_FadeOutDuration = seconds;
    // Makes the banner visible again after the last message faded out, so a caller that wants
    // another alpha must set it afterwards.
    SetAlpha(1);
}

void ScrollHintText::Awake()
{
    // Comes first because SetAlpha works through this group.
    m_ComCG = GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    // A new banner has no message yet and stays hidden until a duration is set.
    SetAlpha(0);

    auto* banner = GetSceneObject()->AddComponent<Engine::Image>();
    banner->SetSprite(Client::Global::LoadSprite("miscicon", "tishi"));
    banner->SetEnabled(banner->GetSprite() != nullptr);
    banner->SetRaycastTarget(false);
    banner->GetRectTransform()->SetSizeDelta(BannerSize);

    m_ComText = NewChild("Text", GetTransform())->AddComponent<Engine::Text>();
    m_ComText->SetWrap(false);
    m_ComText->GetRectTransform()->SetSizeDelta(LineSize);
}

void ScrollHintText::LateUpdate()
{
    if (m_FadeOutDuration > 0) {
        // Stopping at exactly 0 gives a last pass that sets the alpha to 0; after that the slot is
        // free and is left alone.
        m_FadeOutDuration = std::max(0.f, m_FadeOutDuration - Engine::Time::DeltaTime());
        // The seconds left serve as the alpha: 0.4 seconds before the end it is 0.4.
        SetAlpha(m_FadeOutDuration);
    }
}

ScrollHintText& ScrollHintText::TakeSlot()
{
    const auto& slots = *s_HintList;
    // Searched from the top, so a free upper slot is used even while lower ones still show
    // messages.
    for (ScrollHintText* slot : slots)
        if (slot->GetFadeOutDuration() <= 0)
            return *slot;

    // With all slots busy, each message moves up one and the one in slot 0 is lost. Going upwards
    // in index reads every slot before it is overwritten.
    for (int i = 0; i < HintLastIndex; ++i) {
        const ScrollHintText& below = *slots[i + 1];
        slots[i]->SetText(below.GetText());
        slots[i]->SetColor(below.GetColor());
        slots[i]->SetFadeOutDuration(below.GetFadeOutDuration());
        // Has to follow SetFadeOutDuration, which sets the alpha to 1; a half-faded message would
        // flash up otherwise.
        slots[i]->SetAlpha(below.Alpha());
    }
    // Still holds the message that was just copied up, which ShowText then replaces.
    return *slots[HintLastIndex];
}

} // namespace Framework
