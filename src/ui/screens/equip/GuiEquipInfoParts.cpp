/*
 * Draws the three sections of an item's details: the title, the property rows and the passive
 * skill rows. Both row groups clear their old rows before they build new ones, so they can be
 * shown again for another item. A passive row also splits a pet's bonus text, keeping the figure
 * as text and turning the words after it into an icon.
 */
#include "ui/screens/equip/GuiEquipInfoParts.h"

#include "framework/Global.h"
#include "framework/tables/items/PropertyReference.h"
#include "framework/tables/items/QualityReference.h"
#include "framework/texts/GameColor.h"
#include "framework/texts/GameText.h"
#include "player/items/ClientEquip.h"
#include "ui/screens/parts/Labels.h"

#include <algorithm>
#include <cctype>

namespace Client {

namespace {

// Leading spaces and the case of Latin letters do not count.
bool StartsWithWord(std::string_view text, std::string_view word)
{
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for letters outside ASCII.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // For an empty or blank text the search gives npos; std::min turns that into the text's size,
    // so remove_prefix stays within range.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // A text shorter than the word fails on length, and an empty word matches everything. For
    // example, " ATTACK up" against "Attack" loses its space, is cut to "ATTACK" and matches.
    return std::ranges::equal(text.substr(0, word.size()), word, {}, lower, lower);
}

} // namespace

GuiEquipInfoTitle::GuiEquipInfoTitle(Engine::Transform* window) : GuiControl(window)
{
    SetLabel(*this, "equiped/Text", GameTextID::Equiped);
}

void GuiEquipInfoTitle::Show(const ClientEquip& equip)
{
    const EquipType type = equip.GetEquipType();
    m_LevelTag->SetSprite(QualityReference::GetColor1Sprite(equip.GetQuality()));
    m_Level->SetText(Engine::Format("Lv.{0}", equip.GetLevel()));
    m_Name->SetText(equip.GetName());
    m_Kind->SetText(type == EquipType::Weapon ? GameText::GetWeaponKindText(equip.GetWeaponKind())
                                              : GameText::GetEquipKindText(type));
    m_Equiped->SetVisible(equip.IsWear());
    m_Frame->SetSprite(QualityReference::GetColor2Sprite(equip.GetQuality()));
    m_Icon->SetSprite(equip.GetSquareIconSprite());
}

void GuiEquipInfoPropertyViewGroup::ShowItem(const ClientEquip& equip)
{
    ClearItems();
    equip.ForeachProperty([this](int index, PropertyKind kind, const std::vector<float>& values) {
        const auto row = Create<PropertyItem>(CreateItem(index)->GetTransform());
        const PropertyReference* look = PropertyReference::GetReference(static_cast<int>(kind));
        for (const float value : values) {
            const ClientItem::PropertyText text = ClientItem::FormatPropertyText(kind, value);
            // A kind without a reference passes an empty icon name, which hides the icon but keeps
            // the name and value.
            row->Show(&text, look ? look->Icon : "");
        }
        return true;
    });
}

void GuiEquipInfoPropertyViewGroup::PropertyItem::Show(const ClientItem::PropertyText* text,
                                                       const std::string& iconName)
{
    SetVisible(text != nullptr);
    if (!text)
        return;
    m_PropertyIcon->SetSprite(iconName.empty() ? nullptr : Global::LoadSprite("propertyicon", iconName));
    // Hidden without a sprite, whether the name was empty or the load gave null.
    m_PropertyIcon->SetVisible(m_PropertyIcon->GetSprite() != nullptr);
    m_PropertyName->SetText(text->name);
    m_PropertyValue->SetText(text->value);
}

void GuiEquipInfoPassiveViewGroup::ShowItem(const ClientEquip& equip)
{
    ClearItems();
    const PassiveSkillList& passives = equip.PSList();
    for (int index = 0; index < passives.Count(); ++index) {
        const auto row = Create<PassiveItem>(CreateItem(index)->GetTransform());
        // Skills are counted from 0 but numbered from 1 on screen.
        row->XLShow(index + 1);
        row->Show(equip, passives.GetPassiveSkill(index)->GetFormatText(), GameColor::UIPassive);
    }
    m_EmptyNote->SetVisible(passives.Count() == 0);
}

GuiEquipInfoPassiveViewGroup::PassiveItem::PassiveItem(Engine::Transform* window) : GuiControl(window)
{
    m_tex->SetText(GameText::GetText(GameTextID::Levelbonus));
    // Starts without the bonus label and icons; Show turns them on for a pet's percentage.
    IsShowPetInfo(false, {});
}

void GuiEquipInfoPassiveViewGroup::PassiveItem::IsShowPetInfo(bool isShown, std::string_view bonusName)
{
    const bool isAttack = StartsWithWord(bonusName, GameText::GetText(GameTextID::Attack));
    m_tex->SetVisible(isShown);
    m_attimg->SetVisible(isShown && isAttack);
    m_armimg->SetVisible(isShown && !isAttack);
}

void GuiEquipInfoPassiveViewGroup::PassiveItem::XLShow(int index)
{
    m_IndexT->SetText(std::to_string(index));
}

void GuiEquipInfoPassiveViewGroup::PassiveItem::Show(const ClientEquip& equip, const std::string& text,
                                                     Engine::Color color)
{
    const std::size_t percent = text.find('%');
    const bool isPetBonus = equip.GetEquipType() == EquipType::Pet && percent != std::string::npos;
    // Cuts just after the first percent sign: "+15% Attack" has it at 3, so the length is 4,
    // "+15%" is shown and " Attack" goes on to choose the icon. Otherwise the length is the whole
    // text, and the substr below yields an empty view.
    const std::size_t length = isPetBonus ? percent + 1 : text.size();
    m_Text->SetText(text.substr(0, length));
    m_Text->SetColor(color);
    IsShowPetInfo(isPetBonus, std::string_view(text).substr(length));
}

} // namespace Client
