#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/BattleField.h"
#include "battle/roles/Player.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/schedule/ScheduleManager.h"
#include "player/items/HoleGroup.h"
#include "player/progress/ClientBullet.h"
#include "player/progress/Guide.h"
#include "player/progress/OfflineData.h"
#include "player/progress/RankingList.h"
#include "player/progress/UnlockFunction.h"

namespace Engine {
class RectTransform;
}

namespace Client {

class ClientChallenge;
class ClientHammer;
class ClientMission;
class SpriteHammer;
class SpriteOpenBox;
class Stage;

// The player's machine, and the store of all lasting progress. Each group of members below names the file with its
// code.
class MainPlayer final : public Player {
public:
    // Weapons count by kind, pets and bodies by type.
    static constexpr int BagEquipMaxCount = 10;
    static constexpr int BagChipMaxCount = 20;

    // ---- Life, money and stages: MainPlayer.cpp

    // Null until `Create` has made the one main player of the run.
    static MainPlayer* Instance();
    static MainPlayer& Create();
    explicit MainPlayer(const RoleReference* row);
    ~MainPlayer() override;

    void Update() override;
    void Refresh(Vector3 pos, std::function<void()> onCompleted) override;
    void StartRelive();
    void Relive() override;
    void ImmediateAI() override;
    void StopAllAI();
    void ResumeAllAI();

    int Money() const { return m_Money; }
    void SetMoney(int money);
    void AddMoney(int money);
    // The gold is won, and paid a moment later. Until then a save counts it as paid.
    void ExpectMoney(int money);
    // Pays gold that was expected.
    void AddExpectedMoney(int money);
    // Pays the price, or says that the gold is not enough.
    bool Shopping(int money);

    int StageId() const { return m_StageId; }
    void SetStageId(int stageId);
    // The highest stage finished; it only rises.
    int MaxStageId() const { return m_MaxStageId; }
    void SetMaxStageId(int stageId);
    BattleField GetBattleField() const { return m_BattleField; }
    void SetBattleField(BattleField field) { m_BattleField = field; }
    int ChallengeId() const { return m_ChallengeId; }
    void SetChallengeId(int challengeId) { m_ChallengeId = challengeId; }

    // In whole minutes.
    int OnlineTimeLength() const { return m_OnlineTimeLength / 60; }
    // The free spins used so far.
    int LotteryFreeCount() const { return m_LotteryFreeCount; }
    void SetLotteryFreeCount(int count) { m_LotteryFreeCount = count; }

    // How the player appears in the ranking; not saved.
    const std::string& PlayerName() const { return m_PlayerName; }
    void SetPlayerName(std::string name) { m_PlayerName = std::move(name); }
    int PlayerNation() const { return m_PlayerNation; }
    void SetPlayerNation(int nation) { m_PlayerNation = nation; }
    int DropDownDefaultNation() const { return m_defaultNation; }
    void SetDropDownDefaultNation(int index) { m_defaultNation = index; }
    void UIName(const std::string&) {}

    HoleGroup& GetHoleGroup() { return m_HoleGroup; }
    OfflineData& GetOfflineData() { return m_OfflineData; }
    Guide& GetGuide() { return m_Guide; }
    UnlockFunction& GetUnlockFunction() { return m_UnlockFunction; }
    RankingList& GetRankingList() { return m_RankingList; }

    // ---- The record: MainPlayerRecord.cpp

    // Loads the record, saves it from then on every few seconds, and offers what was earned offline. A record that
    // cannot be read fails the application, stays untouched, and gives false.
    bool Start();
    // The whole record, with the play up to now. Besides the beat and the quit, whatever grants a prize drawn at random
    // saves at once, so that a kill neither loses the prize nor offers it to be drawn again. Does nothing unless
    // `Start` has succeeded. A failure is logged, now and then shown, and gives false; the last record stays whole.
    bool SaveData();
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;
    void Init() override;

    // ---- Bags, holes and selling: MainPlayerBags.cpp

    // A full bag drops the item and says so.
    bool BagAddEquip(std::shared_ptr<ClientEquip> equip);
    bool BagCreateEquip(int id, int level);
    bool BagRemoveEquip(std::uint32_t uid);
    const std::vector<std::shared_ptr<ClientEquip>>& EquipBag() const { return m_EquipBag; }
    int BagGetEquipCount(EquipType type) const;
    int BagGetEquipCount(WeaponKind kind) const;
    bool BagCheckEquipFull(EquipType type) const { return BagGetEquipCount(type) >= BagEquipMaxCount; }
    bool BagCheckEquipFull(WeaponKind kind) const { return BagGetEquipCount(kind) >= BagEquipMaxCount; }
    int BagFindEquipIndex(std::uint32_t uid) const;
    ClientEquip* BagFindEquip(const std::function<bool(ClientEquip*)>& match) const;
    ClientEquip* BagFindEquip(int equipId) const;
    void BagSortEquip();
    void BagForEachEquip(const std::function<void(int, ClientEquip*)>& action) const;
    ClientEquip* BagFindReadyWeapon(WeaponKind kind) const;
    void BagSetWeaponReady(ClientEquip* newEquip);
    void BagSetWeaponReady(int equipId) { BagSetWeaponReady(BagFindEquip(equipId)); }

    const std::vector<std::shared_ptr<ClientChip>>& ChipBag() const { return m_ChipBag; }
    int BagGetChipCount() const { return static_cast<int>(m_ChipBag.size()); }
    bool BagAddChip(std::shared_ptr<ClientChip> chip);
    bool BagRemoveChip(std::uint32_t uid);
    void BagSortChip();

    // The item is won, and on its way to a bag. Until it is offered to one, a save counts it as having arrived.
    void ExpectItem(const std::shared_ptr<ClientItem>& item);
    bool AddItemToBag(std::shared_ptr<ClientItem> item, bool showHint);
    bool RemoveItemFromBag(ClientItem* item);
    // A chip in a hole is in no bag.
    bool IsInBag(const ClientItem* item) const;
    bool SellItem(ClientItem* item);

    int GetChipMaxHole() const { return m_HoleGroup.GetOpenCount(); }
    void SetChipMaxHole(int count) { m_HoleGroup.SetOpenCount(count); }
    HolePart GetEmptyHolePart() const { return m_HoleGroup.GetEmptyHolePart(); }
    ClientChip* GetHoleChip(HolePart part) const { return m_HoleGroup.GetHoleChip(part); }
    bool SetupHoleChip(HolePart part, ClientChip* chip);
    bool UnsetHoleChip(HolePart part);
    void SwapHoleChip(HolePart part1, HolePart part2);

    // ---- Wearing: MainPlayerWearing.cpp

    // Only what is in the bag can be worn.
    void WearEquip(ClientEquip* newEquip) override;
    void WearEquip(int equipId) { WearEquip(BagFindEquip(equipId)); }
    void DisplayBody(int appearanceId) override;
    void CreateAllFightPet() override;
    // Also the chips in the holes.
    std::vector<const ClientItem*> WornItems() const override;

    // ---- Damage, ammunition and the hammer: MainPlayerWeapons.cpp

    // Of the weapon in use and the chips in the holes.
    float GetPropertyTotalValue(PropertyKind kind) const override;
    bool CheckWeaponForce(const ClientWeapon* weapon, PassiveWeaponForce force) const;
    void AddAttackLevel(int levels) override;
    int OnCalcAttackPoint(ClientWeapon* weapon, Skill* skill) override;
    void AddAttackPoint(int point);
    int CalcMainWeaponDPS() const;

    ClientBullet* FindBulletData(WeaponKind kind) { return GetBulletData(static_cast<int>(kind) - 1); }
    ClientBullet* GetBulletData(int index);
    void SetBulletValue(ClientBullet* stock, int value);
    void SetBulletCurValue(WeaponKind kind, int value) { SetBulletValue(FindBulletData(kind), value); }
    void AddBulletValue(WeaponKind kind, int value);
    // The ammunition is won, and lands a moment later. The passive skills settle now what it adds; until it lands, a
    // save counts that as added. Gives what it will add.
    int ExpectBullets(WeaponKind kind, int value);
    // Lands ammunition that was expected: the hint tells `value`, and the stock grows by the `gain` that was settled.
    void AddExpectedBullets(WeaponKind kind, int value, int gain);
    // Pays for a shot of the selected kind.
    bool CheckBullet(WeaponKind kind, int cost);
    bool CheckShoot(ClientWeapon* weapon) override;

    WeaponKind CurrentWeaponKind() const { return m_CurrentWeaponKind; }
    // False while the kind is locked.
    bool SelectWeaponKind(WeaponKind kind);
    void LockWeaponKind() { m_IsLockWeaponKind = true; }
    void UnlockWeaponKind() { m_IsLockWeaponKind = false; }
    bool IsWeaponKindLocked() const { return m_IsLockWeaponKind; }

    // Replaced when a stage begins under another hammer row; do not keep it.
    ClientHammer* CurrentHammer() const { return m_CurHammer.get(); }
    void SetHammer(int stageId);
    void ClearHammer();
    void _OnHanmerCountDown(ClientHammer* hammer, float countdown);
    // A tap on the battle; true when it counts toward a burst.
    bool HitMonster(Engine::RectTransform* window, Vector2 screenPoint);

    // ---- Missions, boxes and challenges: MainPlayerRewards.cpp

    const std::vector<std::shared_ptr<ClientMission>>& MissionList() const { return m_MissionList; }
    ClientMission* FindMission(int missionId) const;
    void AcceptMission(int stageId);
    void ExecuteMission(MissionKind kind, int value);
    bool RemoveMisstion(ClientMission* mission);
    ClientMission* GetFirstMission() const;
    ClientMission* GetLastMission() const;
    ClientMission* GetPrevMission(const ClientMission* current) const;
    ClientMission* GetNextMission(const ClientMission* current) const;

    // What a box held when it was drawn, in the box's order.
    struct Gift {
        struct Ammunition {
            WeaponKind kind;
            int count; // as the hint tells it
            int gain;  // as the passive skills settled it
        };
        std::vector<std::variant<Ammunition, std::shared_ptr<ClientItem>>> entries;
        int money = 0;
    };

    void DrawGiftToBag(int boxId) { DeliverGift(ExpectGift(boxId)); }
    // Draws the box now, for a delivery a moment later; until then a save counts what it holds as delivered.
    Gift ExpectGift(int boxId);
    // Puts an expected gift into the bags, the stocks and the purse, with the banners that tell it.
    void DeliverGift(const Gift& gift);
    // The items leave the box over the machine a moment later, and fly into the bags; the record counts them at once.
    void OpenTaskBox(std::vector<std::shared_ptr<ClientItem>> items);
    // Pays the offline hours that are owed, once, and saves.
    void ObtainOfflineReward(bool adv);

    void InitChallengeList();
    ClientChallenge* FindChallenge(int id) const;
    ClientChallenge* GetChallenge(int index) const;
    ClientChallenge* GetPrevChallenge(const ClientChallenge* current) const;
    ClientChallenge* GetNextChallenge(const ClientChallenge* current) const;
    // The first that is not won, or null.
    ClientChallenge* GetCurrentChallenge() const;

    // ---- Events

    Engine::Event<WeaponKind> onWeaponKindChanged;
    Engine::Event<Stage*> onPlayerAttackChanged;
    Engine::Event<ClientBullet*> onBulletValueChanged;
    // With the change, not the new amount.
    Engine::Event<MainPlayer*, int> onMoneyChanged;
    // Every frame of a burst, with the seconds left; last with 0.
    Engine::Event<ClientHammer*, float> onHanmerCountDown;
    Engine::Event<ClientMission*> onMissionAccepted;
    Engine::Event<ClientMission*> onMissionProgress;
    Engine::Event<ClientMission*> onMissionCompleted;
    // Just before the mission leaves the list.
    Engine::Event<ClientMission*> onMissionRemoved;
    Engine::Event<ClientItem*> onObtainItem;
    // Just before the item leaves its bag.
    Engine::Event<ClientItem*> onRemoveItem;
    // With null when the hole was emptied.
    Engine::Event<HolePart, ClientChip*> onHoleChipChanged;
    Engine::Event<UnlockFunction::ClientFunc*> onUnlockFunction;

protected:
    void OnDied(ClientWeapon* weapon, Skill* skill, Role* enemy) override;
    void OnCreateModel(RoleModel* roleModel) override;

private:
    void BringInPets();
    void CountPlayTime();
    bool WriteRecord() const;
    void ReadEquipBag(SerializeReader& reader);
    // The bags as they will be when the expected items have arrived.
    std::vector<std::shared_ptr<ClientEquip>> ExpectedEquipBag() const;
    std::vector<std::shared_ptr<ClientChip>> ExpectedChipBag() const;
    // The stocks as they will be when the expected ammunition has landed.
    std::vector<ClientBullet> ExpectedBullets() const;
    int* FindExpectedBullets(WeaponKind kind);
    void ReadMissions(SerializeReader& reader);
    void SaveMissions(SerializeWriter& writer) const;
    void InitBullets();
    void RestoreWornItems();
    void EnlistWornPets();
    ClientEquip* ObtainNormalWeapon();
    void FallBackToNormalWeapon();
    void CreateHammerMarker();
    void OpenBoxBar();
    void DeliverTaskItems();

    std::string m_PlayerName = "Player01";
    int m_PlayerNation = 1;
    int m_defaultNation = 0;
    std::string m_UserName;
    int m_Money = 0;
    int m_ExpectedMoney = 0;
    BattleField m_BattleField = BattleField::Normal;
    int m_StageId = 1;
    int m_MaxStageId = 1;
    int m_ChallengeId = 0;
    int m_OnlineTimeLength = 0;    // seconds
    double m_PlayCountedUntil = 0; // game time
    int m_LotteryFreeCount = 0;
    bool m_IsLoaded = false;
    int m_FailedSaves = 0; // in a row
    Framework::ScopedTask m_SaveTask;
    Engine::Connection m_QuitSave;

    std::vector<std::shared_ptr<ClientEquip>> m_EquipBag;
    std::vector<std::shared_ptr<ClientChip>> m_ChipBag;
    std::vector<std::shared_ptr<ClientItem>> m_ExpectedItems;
    HoleGroup m_HoleGroup;

    std::vector<ClientBullet> m_Bullets;
    // By kind, from N: what is on its way to each stock.
    std::array<int, 4> m_ExpectedBullets{};
    WeaponKind m_CurrentWeaponKind = WeaponKind::N_WEAPON;
    bool m_IsLockWeaponKind = false;
    std::unique_ptr<ClientHammer> m_CurHammer;
    Engine::Ref<SpriteHammer> m_HammerTop;

    std::vector<std::shared_ptr<ClientChallenge>> m_ChallengeList;
    std::vector<std::shared_ptr<ClientMission>> m_MissionList;
    // Paid missions of a stage that is not finished yet, which would otherwise be offered again when it restarts.
    std::vector<std::shared_ptr<ClientMission>> m_ClaimedMissions;
    Engine::Ref<SpriteOpenBox> m_SpriteOpenBox;
    std::vector<std::shared_ptr<ClientItem>> m_TaskItems; // waiting for the box to open

    OfflineData m_OfflineData;
    Guide m_Guide;
    UnlockFunction m_UnlockFunction;
    RankingList m_RankingList;
};

} // namespace Client
