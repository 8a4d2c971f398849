/*
 * Base of the boxes that show a chip: it holds the chip, draws its level, and sends clicks to the
 * open SheetInlay, if there is one.
 */
#include "ui/screens/inlay/GuiChipBox.h"

#include "engine/core/text/Format.h"
#include "ui/screens/inlay/SheetInlay.h"

namespace Client {

GuiChipBox* GuiChipBox::FromUserData(const std::any& userData)
{
    // The pointer form of any_cast gives null for empty or foreign data instead of throwing. The
    // type must match that of AsUserData exactly.
    const auto* box = std::any_cast<Engine::Ref<GuiChipBox>>(&userData);
    return box ? box->Get() : nullptr;
}

GuiChipBox::GuiChipBox(Engine::Transform* window) : GuiButton(window)
{
    ShowSelected(false);
    m_Icon->FireOnClick([this] { OnClickIcon(); });
    // A click that just misses the icon means the same.
    FireOnClick([this] { OnClickIcon(); });
}

void GuiChipBox::SetChipData(ClientChip* chip)
{
    m_ChipData = Share(chip);
    m_LevelText->SetText(chip ? Engine::Format("Lv.{0}", chip->ChipLevel()) : "");
}

void GuiChipBox::OnClickIcon()
{
    if (SheetInlay* sheet = SheetInlay::GetSheet())
        sheet->ShowInfo(this);
}

} // namespace Client
