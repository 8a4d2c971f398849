#pragma once

#include "engine/core/Event.h"
#include "ui/drag/DragIcon.h"

// A drop target. Its container lights up under a dragged icon; a drop is reported, or without subscribers copies the
// sprite into the receiving image.
class DropIcon : public Engine::Behaviour,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IDropHandler {
public:
    // The target, the source, and the source's user data.
    Engine::Event<DropIcon*, DragIcon*, const std::any&> onItemDrop;

    void Init(Engine::Image* containerImage, Engine::Image* receivingImage);

    void SetHighLightColor(Engine::Color color) { m_HighLightColor = color; }
    bool GetLock() const { return m_Locked; }
    void SetLock(bool isLocked) { m_Locked = isLocked; }
    const std::any& GetUserData() const { return m_UserData; }
    // A drag source on the receiving image gets it too.
    void SetUserData(std::any userData);

    std::shared_ptr<Engine::Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { ShowIcon(m_ReceivingImage, std::move(sprite)); }
    void ClearIcon() { SetSprite(nullptr); }

    // What the pointer drags, or null.
    static DragIcon* GetDragMe(const Engine::PointerEvent& event);
    static std::shared_ptr<Engine::Sprite> GetDropSprite(const Engine::PointerEvent& event);

    void OnPointerEnter(Engine::PointerEvent& event) override;
    void OnPointerExit(Engine::PointerEvent& event) override;
    void OnDrop(Engine::PointerEvent& event) override;
    void DescribeFields(Engine::FieldList& fields) override;
    void OnDisable() override { SetHighlighted(false); }

private:
    void SetHighlighted(bool isHighlighted);

    Engine::Ref<Engine::Image> m_ContainerImage;
    Engine::Ref<Engine::Image> m_ReceivingImage;
    Engine::Color m_HighLightColor = Engine::Color::Yellow;
    Engine::Color m_NormalColor; // while it is highlighted
    std::any m_UserData;
    bool m_Locked = false;
    bool m_IsHighlighted = false;
};
