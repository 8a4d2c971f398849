/*
 * Fills a window that describes a box and lists its contents. The constructor sets the fixed
 * labels and slides the window in. Show looks the box up by id, splits its description over two
 * texts and passes it to the view, which rebuilds its rows. Each row is filled by FillRow from the
 * table that fits the item's kind.
 */
#include "ui/screens/challenge/GuiChallengeInfo.h"

#include "engine/core/text/Format.h"
#include "framework/tables/items/ChipReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/items/QualityReference.h"
#include "ui/GuiCanvas.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/parts/Labels.h"

namespace Client {

namespace {

constexpr float SlideSeconds = 0.5f;

// `Reference` is the table of equipment or that of chips.
template <class Reference>
void FillRow(Gui::GuiControl& row, const BoxReference::BoxItem& entry)
{
    const Reference* item = Reference::GetReference(entry.ItemId);
    // An id that the table lacks leaves the row as it was created.
    if (!item)
        return;
    row.Create<Gui::GuiImage>("color1")->SetSprite(QualityReference::GetColor1Sprite(item->Quality));
    row.Create<Gui::GuiImage>("color2")->SetSprite(QualityReference::GetColor2Sprite(item->Quality));
    const auto icon = row.Create<Gui::GuiImage>("icon");
    icon->SetSprite(item->GetIconSprite());
    // Depends on the sprite set just before, whose size it takes.
    icon->SetNativeSize();
    row.Create<Gui::GuiText>("Name")->SetText(item->Name);
    row.Create<Gui::GuiText>("Level")->SetText(Engine::Format("Lv.{0}", entry.Level));
}

} // namespace

void GuiChallengeInfoView::ShowBox(const BoxReference& box)
{
    // Rows of the box shown before would otherwise stay above the new ones.
    ClearItems();
    for (const BoxReference::BoxItem& entry : box.Items)
        ShowItem(entry);
}

void GuiChallengeInfoView::ShowItem(const BoxReference::BoxItem& entry)
{
    const auto row = Create<GuiControl>(CreateItem(entry.ItemId)->GetTransform());
    // An item of another kind still gets its row, but nothing is filled in.
    if (entry.GetItemType() == ItemKind::Equip)
        FillRow<EquipReference>(*row, entry);
    else if (entry.GetItemType() == ItemKind::Chip)
        FillRow<ChipReference>(*row, entry);
}

GuiChallengeInfo::GuiChallengeInfo(Engine::Transform* window) : GuiImage(window)
{
    SetLabel(*this, "title/Desc3", GameTextID::Challengeinfo);
    SetLabel(*this, "title/Desctips", GameTextID::Challengetips);
    SetLabel(*this, "title/tips1", GameTextID::Challengetips1);
    SetLabel(*this, "title/tips2", GameTextID::Challengetips2);
    PopTips(window);
}

void GuiChallengeInfo::Show(int boxId)
{
    const BoxReference* box = BoxReference::GetReference(boxId);
    // An unknown id hides the window and leaves its old texts and rows in place.
    SetVisible(box != nullptr);
    if (!box)
        return;

    m_BoxName->SetText(box->Name);
    const std::size_t bar = box->Desc.find('|');
    // "a|b" gives "a" here and "b" below, and further bars stay in the second part. Without a bar
    // the length is npos, which takes the whole text.
    m_BoxDesc1->SetText(box->Desc.substr(0, bar));
    // The check is needed because npos + 1 wraps to 0, which would repeat the whole description.
    m_BoxDesc2->SetText(bar == std::string::npos ? "" : box->Desc.substr(bar + 1));
    m_View->ShowBox(*box);
}

void GuiChallengeInfo::PopTips(Engine::Transform* target)
{
    // Finishes a slide that is still running, so that two do not move the same target at once.
    m_Tweener.Complete();
    const float distance = Gui::GuiCanvas::CanvasHalfWidth() + target->LocalScale().x / 2;
    m_Tweener = Entrances::Slide(*target, {distance, 0}, SlideSeconds);
}

} // namespace Client
