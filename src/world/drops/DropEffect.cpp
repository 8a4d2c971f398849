/*
 * Turns a reward into pieces that fall, and pays it when they arrive. Each kind of drop fills in a
 * Drop with its pool, its look and its payment, and StartDrop runs that as a routine which takes
 * pieces from the pool, launches a SpriteDrop on each and counts them back. Money, chips, items,
 * gifts and bullets are made known to the player before the pieces fall, and the payment follows
 * on arrival. Init has to come first, because the drops share the pools that it makes.
 */
#include "world/drops/DropEffect.h"

#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "framework/Global.h"
#include "framework/pools/ObjectPoolManager.h"
#include "framework/schedule/ScheduleManager.h"
#include "framework/tables/battle/AudioReference.h"
#include "player/MainPlayer.h"
#include "player/items/ClientChip.h"
#include "player/progress/ClientHammer.h"
#include "ui/screens/main/SheetMain.h"
#include "world/drops/SpriteDrop.h"
#include "world/effects/ScaleBehaviour.h"

namespace Client {

namespace {

using Pool = std::shared_ptr<Framework::SceneObjectPool>;

// Filled by Init. With a null pool OnStartDrop launches nothing and goes straight to the payment.
struct DropPools {
    Engine::Ref<Engine::Transform> m_DropGroup;
    Pool m_GoldDropPool;
    Pool m_ChipDropPool;
    Pool m_HPDropPool;
    Pool m_BoxDropPool;
    Pool m_ItemDropPool;
    Pool m_BulletDropPool;
    Pool m_HammerDropPool;
};

Engine::RunLocal<DropPools> s_Pools;

// Seconds on the ground.
constexpr float GoldRest = 0.6f;
constexpr float ShortRest = 2;
constexpr float LongRest = 3;
constexpr int MoneyPerCoin = 10;

// By WeaponsEffe, from 1.
constexpr std::string_view QualityGlows[] = {"Scene_wupin_lvse", "Scene_wupin_lanse", "Scene_wupin_zise",
                                             "Scene_wupin_chengse"};

// Reads m_DropGroup, so that has to be set already. A missing template throws here, during Init,
// and not at the first drop of its kind.
Pool MakePool(const std::string& poolName, std::string_view templateName, int maxSize)
{
    const Engine::Transform* piece = s_Pools->m_DropGroup->Find(templateName);
    if (!piece)
        throw std::runtime_error(Engine::Format("The drop template {0} is missing", templateName));
    return Framework::ObjectPoolManager::Instance().CreatePool(poolName, 0, maxSize, piece->GetSceneObject());
}

using Dress = std::function<void(Engine::SceneObject&)>;

// The common path of all drops but gold. No target is given, so the pieces fly to the role;
// without a machine the role is empty and they end where they rest. The player is looked up again
// on arrival, since the one from the start may be gone by then, and without a player nothing is
// paid.
void DropToMachine(const Pool& pool, float rest, Vector3 pos, int count, Dress dress,
                   std::function<void(MainPlayer&)> pay)
{
    MainPlayer* machine = MainPlayer::Instance();
    DropEffect::StartDrop({.pool = pool,
                           .stopTime = rest,
                           .pos = pos,
                           .dropCount = count,
                           .role = machine ? machine->weak_from_this() : std::weak_ptr<Role>(),
                           .onBegin = std::move(dress),
                           .onEnd = [pay = std::move(pay)] {
                               if (MainPlayer* player = MainPlayer::Instance())
                                   pay(*player);
                           }});
}

// Comes before the drop starts, so that the player knows of the item while its pieces are still in
// the air.
void Announce(const std::shared_ptr<ClientItem>& item)
{
    if (MainPlayer* player = MainPlayer::Instance())
        player->ExpectItem(item);
}

// The returned function shares ownership of the icon, which therefore lives as long as the drop
// that uses it.
Dress WithIcon(std::shared_ptr<Engine::Sprite> icon)
{
    return [icon = std::move(icon)](Engine::SceneObject& piece) { Global::SetChildSprite(&piece, "icon", icon); };
}

// Null while the main screen is not there. Gold then has neither target nor role, so the coins end
// where they rest and the money is still paid.
Engine::Transform* MoneyIcon()
{
    const SheetMain* screen = SheetMain::GetSheet();
    return screen ? screen->MoneyIcon()->Window() : nullptr;
}

// The icon is looked up anew, because the screen may have closed or opened during the flight.
// Eight pulses a second for 0.4 seconds make 3.2 pulses, after which the icon rests at scale 1.
void PayGold(int money)
{
    if (auto* pulse = MoneyIcon() ? MoneyIcon()->GetComponent<Framework::ScaleBehaviour>() : nullptr)
        pulse->Play(8, 0.8f, 1.2f, 1, 0.4f, false);
    if (MainPlayer* player = MainPlayer::Instance())
        player->AddExpectedMoney(money);
    AudioReference::PlaySound(AudioKind::GetGold);
}

} // namespace

void DropEffect::Init(Engine::Transform* dropGroup)
{
    DropPools& pools = *s_Pools;
    // Set before the first MakePool, which searches this group for its template.
    pools.m_DropGroup = dropGroup;
    pools.m_GoldDropPool = MakePool("GoldDropPool", "DropGold", 20);
    pools.m_ChipDropPool = MakePool("ChipDropPool", "DropChip", 20);
    pools.m_HPDropPool = MakePool("DropHpPool", "DropHP", 1);
    pools.m_BoxDropPool = MakePool("DropBoxPool", "DropBox", 1);
    pools.m_ItemDropPool = MakePool("TaskBoxDropPool", "TaskDropBox", 1);
    pools.m_BulletDropPool = MakePool("BulletDropPool", "DropBullet", 20);
    pools.m_HammerDropPool = MakePool("HammerDropPool", "DropHammer", 1);
    // The healing piece looks the same every time, so its icon is set once on the template and
    // DropHp passes no dress. MakePool has already thrown if DropHP is missing.
    Global::SetChildSprite(dropGroup->Find("DropHP")->GetSceneObject(), "icon",
                           Global::LoadSprite("dropicon", "huifu"));
}

void DropEffect::DropGold(Vector3 pos, int money, int maxCount)
{
    if (money <= 0)
        return;
    if (MainPlayer* player = MainPlayer::Instance())
        player->ExpectMoney(money);
    // The number of coins is only for show, as PayGold pays the whole sum once. 35 money gives 35
    // / 10 + 1 = 4 coins, and 200 gives 21 unless maxCount is lower.
    StartDrop({.pool = s_Pools->m_GoldDropPool,
               .stopTime = GoldRest,
               .pos = pos,
               .dropCount = std::min(money / MoneyPerCoin + 1, maxCount),
               .onEnd = [money] { PayGold(money); },
               .target = MoneyIcon()});
}

void DropEffect::DropChip(std::shared_ptr<ClientChip> dropChip, Vector3 pos, int count)
{
    if (!dropChip || count <= 0)
        return;
    Announce(dropChip);
    // The chip goes into the bag once, however many pieces fall.
    DropToMachine(s_Pools->m_ChipDropPool, LongRest, pos, count, WithIcon(dropChip->GetIconSprite()),
                  [dropChip](MainPlayer& player) { player.BagAddChip(dropChip); });
}

void DropEffect::DropHp(Vector3 pos, float dropHp)
{
    if (dropHp > 0)
        DropToMachine(s_Pools->m_HPDropPool, LongRest, pos, 1, nullptr,
                      [dropHp](MainPlayer& player) { player.RecoverHP(dropHp); });
}

// Drawn as it falls, so that a save counts what it holds.
void DropEffect::DropBox(Vector3 pos, int boxId)
{
    MainPlayer* machine = MainPlayer::Instance();
    if (boxId <= 0 || !machine)
        return;
    // ExpectGift runs now, while the drop is being set up, and the lambda carries its result to
    // DeliverGift. That is why a box needs a machine from the start.
    DropToMachine(s_Pools->m_BoxDropPool, LongRest, pos, 1, nullptr,
                  [gift = machine->ExpectGift(boxId)](MainPlayer& player) { player.DeliverGift(gift); });
}

void DropEffect::DropItem(std::shared_ptr<ClientItem> item, Vector3 pos, int count)
{
    // Pieces come from a pool and may still show the glow of an earlier item, so all glows go off
    // before the one for this quality goes on.
    const auto dress = [item](Engine::SceneObject& piece) {
        Global::SetChildSprite(&piece, "TDBicon", item->GetTaskIconSprite());
        HideEffeAll(piece);
        GetEffe(piece, item->GetQuality());
    };
    Announce(item);
    DropToMachine(s_Pools->m_ItemDropPool, LongRest, pos, count, dress,
                  [item](MainPlayer& player) { player.AddItemToBag(item, 1); });
}

void DropEffect::DropBullet(Vector3 pos, WeaponKind wk, int bulletCount)
{
    MainPlayer* machine = MainPlayer::Instance();
    if (bulletCount <= 0 || !machine)
        return;
    // One piece stands for all the bullets. What ExpectBullets returned is kept and handed back
    // with the same kind and count on arrival.
    DropToMachine(s_Pools->m_BulletDropPool, ShortRest, pos, 1, WithIcon(GetDropBulletSprite(wk)),
                  [wk, bulletCount, gain = machine->ExpectBullets(wk, bulletCount)](MainPlayer& player) {
                      player.AddExpectedBullets(wk, bulletCount, gain);
                  });
}

void DropEffect::DropHammer(Vector3 pos)
{
    DropToMachine(s_Pools->m_HammerDropPool, ShortRest, pos, 1, nullptr, [](MainPlayer& player) {
        if (ClientHammer* hammer = player.CurrentHammer())
            hammer->Reset();
    });
}

// Null for a kind outside the range from N_WEAPON to L_WEAPON, so the check depends on the order
// of the enum.
std::shared_ptr<Engine::Sprite> DropEffect::GetDropBulletSprite(WeaponKind wk)
{
    const bool hasAmmunition = wk >= WeaponKind::N_WEAPON && wk <= WeaponKind::L_WEAPON;
    return hasAmmunition ? Global::LoadSprite("dropicon", Engine::Format("zidan{0}", wk)) : nullptr;
}

void DropEffect::HideEffeAll(Engine::SceneObject& go)
{
    for (const std::string_view glow : QualityGlows)
        Global::ShowEffect(go.GetTransform()->Find(glow), false);
}

// Quality counts from 1 and the array from 0: quality 1 takes entry 0 and quality 4 entry 3. Any
// other value, such as 0 or 5, lights nothing.
void DropEffect::GetEffe(Engine::SceneObject& go, int Quality)
{
    if (Quality >= 1 && Quality <= std::ssize(QualityGlows))
        Global::ShowEffect(go.GetTransform()->Find(QualityGlows[Quality - 1]), true);
}

Engine::RoutineHandle DropEffect::StartDrop(Drop drop)
{
    return Framework::ScheduleManager::Instance().StartRoutine(OnStartDrop(std::move(drop)));
}

// Launches the pieces, then waits until all of them are back before it calls onEnd. With no piece
// launched, onEnd is called without a wait, so a reward does not depend on a free piece.
Engine::Routine DropEffect::OnStartDrop(Drop drop)
{
    // On the heap, because the callbacks kept by the pieces share the count with this routine and
    // can outlive it when there is no onEnd.
    const auto underWay = std::make_shared<int>(0);
    const auto onArrived = [underWay, pool = drop.pool](Engine::SceneObject& piece) {
        --*underWay;
        pool->ReturnObjectToPool(&piece);
    };
    for (int i = 0; drop.pool && i < drop.dropCount; ++i) {
        Engine::SceneObject* piece = drop.pool->NextAvailableObject();
        // A pool with nothing to give costs the drop a piece but none of its payment.
        if (!piece)
            continue;
        // Counted before the launch, so that the count is right whenever the arrival comes. It
        // falls only in onArrived, which each launched piece has to call once.
        ++*underWay;
        piece->GetTransform()->SetParent(s_Pools->m_DropGroup, false);
        // Set after the parent, so that the change of parent cannot move the piece away from the
        // drop's position.
        piece->GetTransform()->SetPosition(drop.pos);
        if (drop.onBegin)
            drop.onBegin(*piece);
        piece->GetOrAddComponent<SpriteDrop>()->StartDrop(drop.stopTime, drop.role, drop.flySpeed, onArrived,
                                                          drop.target);
    }
    // Without a payment there is nothing to wait for; the pieces find their own way back to the
    // pool through onArrived.
    if (!drop.onEnd)
        co_return;
    while (*underWay > 0)
        co_await Engine::NextFrame();
    drop.onEnd();
}

} // namespace Client
