/*
 * Runs the lucky wheel from the draw to the payment. Init draws a prize into m_Offered and deals
 * it among decoys; a click, free or after an advertisement, moves it to m_Owed, saves it and
 * starts the light. The light hops by scheduled tasks that each plan the next, lands on the prize,
 * and after a pause the award is paid and shown, whose confirmation runs Init again. At any moment
 * a prize sits in one of the two members, and emptying them by exchange is what prevents a second
 * payment.
 */
#include "ui/screens/prizes/SheetTurntable.h"

#include "battle/GameManager.h"
#include "engine/Runtime.h"
#include "engine/core/math/Random.h"
#include "framework/Global.h"
#include "framework/tables/battle/AudioReference.h"
#include "framework/tables/items/EquipReference.h"
#include "framework/tables/rules/LotteryReference.h"
#include "framework/texts/GameText.h"
#include "platform/AdvManager.h"
#include "platform/AnalyticsEvents.h"
#include "player/MainPlayer.h"
#include "player/items/ItemManager.h"
#include "ui/screens/dialogs/SheetShowAward.h"
#include "ui/screens/parts/Entrances.h"
#include "ui/screens/prizes/GuiTurntableItem.h"

namespace Client {

using Framework::ScheduleManager;

namespace {

// From 0 up to 180 this makes 36 hops, whose delays add up to about 3.3 seconds.
constexpr float DegreesPerHop = 5;
constexpr float LastAngle = 180;
constexpr float FastestHopSeconds = 0.02f;
constexpr float SlowestHopSeconds = 0.22f;
// The light rests on the prize before the award screen covers it.
constexpr float AwardDelaySeconds = 1;

// The list must not be empty. Add checks for that, Deal never takes more entries than there are
// slots, and m_Items has a fixed size.
int RandomIndex(const auto& list)
{
    return Engine::Random::Range(0, static_cast<int>(list.size()));
}

} // namespace

SheetTurntable::SheetTurntable(Engine::Transform* window) : SheetButton(window, SheetLevel::Two, SheetType::Turntable)
{
    const bool isChinese = GameManager::Instance().IsChineseLanguage();
    m_Panel->Create<Gui::GuiImage>("title1")->SetVisible(isChinese);
    m_Panel->Create<Gui::GuiImage>("title2")->SetVisible(!isChinese);
    m_FreeBtn->SetText(GameText::GetText(GameTextID::TurntableBtn1));
    m_AdvBtn->SetText(GameText::GetText(GameTextID::TurntableBtn2));
    for (const auto& button : {m_FreeBtn, m_AdvBtn})
        button->FireOnClick([this](Gui::GuiButton* clicked, const std::any&) { OnClickButton(clicked); });
    m_Panel->Create<Gui::GuiButton>("closeBtn")->FireOnClick(OnCloseSheet);
    RegisterListencer();
    // Binds the nodes item0 to item8. This has to come before Init, which deals into the slots.
    for (int index = 0; auto& slot : m_Items)
        slot = m_Panel->Create<GuiTurntableItem>(Engine::Format("item{0}", index++));

    Init();
    Entrances::Pop(*m_Panel->Window());
}

void SheetTurntable::Init()
{
    // Puts out the light left on the last prize, since Init also runs between spins.
    SetSelectedItem(nullptr);
    // DrawEntries sets the offer only when the box yields something, so an old one must be cleared
    // first.
    m_Offered.reset();

    const MainPlayer& player = *MainPlayer::Instance();
    const LotteryReference* row = LotteryReference::FindLotteryReference(player.MaxStageId());
    if (row)
        Deal(DrawEntries(*row));

    // With 3 free spins allowed, a count of 2 still gives a free one, and a count of 3 brings up
    // the advertisement button instead.
    const bool isFree = row && player.LotteryFreeCount() < row->GetCurrentFreeCount();
    m_FreeBtn->SetVisible(m_Offered && isFree);
    m_AdvBtn->SetVisible(m_Offered && !isFree);
    EnableButtons(true);
}

void SheetTurntable::Add(std::vector<BoxItem>& list, std::span<const BoxItem> items, int count)
{
    // An empty source or a count of 0 or less adds nothing.
    for (; count > 0 && !items.empty(); --count)
        list.push_back(items[RandomIndex(items)]);
}

auto SheetTurntable::DrawEntries(const LotteryReference& row) -> std::vector<BoxItem>
{
    std::vector<BoxItem> entries;
    // The decoys go in first, then the drawn items, then fillers from the same box: 3 decoys and 1
    // drawn item leave 9 - 4 = 5 fillers. Deal uses only the first 9 entries, so ShowCount has to
    // stay below 9 for the prize to get a slot.
    if (const BoxReference* decoys = BoxReference::GetReference(row.ShowBoxId))
        Add(entries, decoys->Items, row.ShowCount);

    if (const BoxReference* box = BoxReference::GetReference(row.DrawBoxId)) {
        const std::vector<BoxItem> drawn = box->DrawGift();
        // Only the first drawn item becomes the prize, together with the box's money; further ones
        // are merely shown.
        if (!drawn.empty())
            m_Offered = Prize{drawn.front(), box->Money};
        entries.insert(entries.end(), drawn.begin(), drawn.end());
        Add(entries, box->Items, MAX_COUNT - static_cast<int>(entries.size()));
    }
    return entries;
}

void SheetTurntable::Deal(std::span<const BoxItem> entries)
{
    // Entries are taken in order but slots at random. Removing each used slot from this working
    // list keeps a later entry from overwriting the prize.
    std::vector undealt(m_Items.begin(), m_Items.end());
    for (const BoxItem& entry : entries.first(std::min(entries.size(), m_Items.size()))) {
        const auto slot = undealt.begin() + RandomIndex(undealt);
        (*slot)->Set(entry);
        undealt.erase(slot);
    }
}

void SheetTurntable::SetSelectedItem(GuiTurntableItem* item)
{
    // The old slot goes dark before the new one lights up, so at most one is lit. Null only clears
    // the light and plays no sound.
    if (m_SelectedItem)
        m_SelectedItem->SetSelected(false);
    m_SelectedItem = item;
    if (item) {
        item->SetSelected(true);
        AudioReference::PlaySound(AudioKind::Turntable);
    }
}

GuiTurntableItem* SheetTurntable::FindItem(int id, int level) const
{
    for (const auto& slot : m_Items)
        if (slot->EquipRef() && slot->EquipRef()->Id == id && slot->Level() == level)
            return slot.get();
    return nullptr;
}

GuiTurntableItem* SheetTurntable::FindItem(int startIndex) const
{
    // Wraps around the wheel: if slot 8 is lit, 9 % 9 leads to slot 0. As only one slot is ever
    // lit, the search goes at most one step further.
    GuiTurntableItem* slot = m_Items[startIndex % MAX_COUNT].get();
    return slot != m_SelectedItem ? slot : FindItem(startIndex + 1);
}

GuiTurntableItem* SheetTurntable::FindItem() const
{
    return FindItem(RandomIndex(m_Items));
}

void SheetTurntable::EnableButtons(bool isEnabled)
{
    m_FreeBtn->SetEnable(isEnabled);
    m_AdvBtn->SetEnable(isEnabled);
}

void SheetTurntable::OnClickButton(const Gui::GuiButton* button)
{
    if (!m_Offered)
        return;
    Global::AnalyticsEvent(AnalyticsEventID::ClickButton, AnalyticsEventName::FreeLottery);
    if (button == m_FreeBtn.get()) {
        MainPlayer& player = *MainPlayer::Instance();
        // Counted before StartDraw, because the save made there then holds the used spin along
        // with its prize.
        player.SetLotteryFreeCount(player.LotteryFreeCount() + 1);
        StartDraw();
        return;
    }

    // The advertisement may outlast the screen, so the callback holds a Ref to the wheel and its
    // own copy of the prize. If the wheel is gone or has nothing on offer, the copy is owed and
    // paid on the spot, without a spin. It is mutable because Owe fills in the item.
    const auto onWatched = [wheel = Engine::Ref<SheetTurntable>(this), prize = *m_Offered]() mutable {
        if (wheel && wheel->Window() && wheel->m_Offered) {
            wheel->StartDraw();
        } else {
            prize.Owe();
            prize.PayAndShow(nullptr);
        }
    };
    AdvManager::OpenAd(onWatched, AnalyticsEventName::AdvLottery);
}

void SheetTurntable::StartDraw()
{
    if (!m_Offered)
        return;
    // Emptying the offer makes a second call stop at the check above. The debt is saved before the
    // first hop, so the result no longer depends on the spin being finished.
    m_Owed = std::exchange(m_Offered, std::nullopt);
    m_Owed->Owe();
    // The buttons stay off through the spin and the award until Init turns them on again.
    EnableButtons(false);
    StartDraw(0, [this] { OnLanded(); });
}

void SheetTurntable::StartDraw(float angle, std::function<void()> action)
{
    if (angle >= LastAngle) {
        action();
        return;
    }
    // Each hop lights a random slot other than the current one and plans the next hop through the
    // scheduler, so the calls do not pile up on the stack. The captured `this` stays valid because
    // OnDestroy kills the task.
    const auto hop = [this, angle, action = std::move(action)] {
        SetSelectedItem(FindItem());
        StartDraw(angle + DegreesPerHop, action);
    };
    // The sine rises from 0 to 1 at 90 degrees and falls back, so the light speeds up and then
    // slows down: the delay is 0.22 s at 0, 0.12 s at 30 and 0.02 s at 90.
    const float speed = std::sin(glm::radians(angle));
    m_TurnTask = ScheduleManager::Schedule(hop, std::lerp(SlowestHopSeconds, FastestHopSeconds, speed));
}

void SheetTurntable::OnLanded()
{
    if (!m_Owed)
        return;
    // The last hop is not random: it goes to a slot with the prize's id and level. If no slot
    // shows them, FindItem returns null and the light goes out.
    SetSelectedItem(FindItem(m_Owed->entry.ItemId, m_Owed->entry.Level));
    const auto award = [this] {
        // m_Owed is emptied before paying, so an OnDestroy that follows finds nothing left to pay.
        if (const auto prize = std::exchange(m_Owed, std::nullopt))
            prize->PayAndShow(Guard([this] { Init(); }));
    };
    m_WaitTask = ScheduleManager::Schedule(award, AwardDelaySeconds);
}

// Closing the wheel during the spin or the pause cuts the show short but not the win. Both tasks
// are killed first since they capture `this`, and then the debt is settled here, with no follow-up
// because there is no wheel left to deal anew.
void SheetTurntable::OnDestroy(Gui::ControlBehaviour*)
{
    m_TurnTask.Kill();
    m_WaitTask.Kill();
    // As the run ends, the record holds what is owed.
    if (const auto prize = std::exchange(m_Owed, std::nullopt); prize && !Engine::Application::IsShuttingDown())
        prize->PayAndShow(nullptr);
}

void SheetTurntable::Prize::Owe()
{
    MainPlayer& player = *MainPlayer::Instance();
    // The item is made once and kept, so that Pay hands over the very object announced to the
    // player's record here. SaveData comes last, to include both the item and the money.
    item = ItemManager::CreateItem(entry);
    player.ExpectItem(item);
    player.ExpectMoney(money);
    player.SaveData();
}

// Needs Owe to have run on this prize or on the one it was copied from; until then `item` is null
// and no money has been announced.
void SheetTurntable::Prize::Pay() const
{
    MainPlayer& player = *MainPlayer::Instance();
    player.AddItemToBag(item, true);
    player.AddExpectedMoney(money);
}

void SheetTurntable::Prize::PayAndShow(std::function<void()> onConfirm) const
{
    // Payment comes first, so the player gets the prize even when the award screen does not open.
    // In that case onConfirm is not called.
    Pay();
    if (SheetShowAward* award = SheetShowAward::OpenSheet())
        award->ShowAward(money, {item}, std::move(onConfirm));
}

} // namespace Client
