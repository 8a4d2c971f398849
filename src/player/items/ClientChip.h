#pragma once

#include <span>

#include "player/items/ClientItemEx.h"

namespace Client {

class ChipReference;

// An item for the machine's holes, with properties rolled once from its row.
class ClientChip : public ClientItemEx {
public:
    // The number of property slots that a roll cycles through.
    static constexpr int MAX_ITEM_COUNT = 21;

    // Each gives null when no row fits.
    static std::shared_ptr<ClientChip> DropChip(int stageId);
    static std::shared_ptr<ClientChip> CreateChip(int chipLevel, ChipType chipType, int quality);
    static std::shared_ptr<ClientChip> CreateChip(int chipId);

    static int RandomChipQuality(ChipType type);
    static float MakeProperty(const ChipReference* row, std::span<const float> values);
    static int MakeSkill(const std::vector<int>& ids, bool passive);

    // Empty, for loading.
    ClientChip() : ClientItemEx(ItemKind::Chip) {}
    explicit ClientChip(const ChipReference* row);

    // Leaves `ChipRef` null when the saved row is gone; such a chip is good only for dropping.
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    EquipType GetEquipType() const override { return NoEquipType; }
    void ShowScrollHint() const override;
    std::shared_ptr<Engine::Sprite> GetIconSprite() const override;
    std::shared_ptr<Engine::Sprite> GetSquareIconSprite() const override { return GetIconSprite(); }
    std::shared_ptr<Engine::Sprite> GetTaskIconSprite() const override { return GetIconSprite(); }
    int GetLevel() const override;
    const std::string& GetName() const override;
    int GetQuality() const override;

    const ChipReference* ChipRef() const { return m_ChipRef; }
    int ChipId() const;
    const std::string& ChipName() const { return GetName(); }
    const std::string& ChipIcon() const;
    int ChipLevel() const { return GetLevel(); }
    int Quality() const { return GetQuality(); }
    const std::vector<int>& MainSkill() const { return m_MainSkill; }

private:
    void RandomValid(const ChipReference* row, int index, int maxRecursion);

    const ChipReference* m_ChipRef = nullptr;
    std::vector<int> m_MainSkill;
};

} // namespace Client
