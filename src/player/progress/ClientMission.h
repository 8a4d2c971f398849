#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/enums/GameEnums.h"
#include "player/save/IDataBase.h"

namespace Client {

class ClientItem;
class MissionReference;

// A small goal with a treasure box at its end.
class ClientMission : public IDataBase, public std::enable_shared_from_this<ClientMission> {
public:
    static std::shared_ptr<ClientMission> Create(const MissionReference* row);
    ClientMission() = default;
    explicit ClientMission(const MissionReference* row) : m_MissionRef(row) {}

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    const MissionReference* MissionRef() const { return m_MissionRef; }
    int MissionId() const;
    const std::string& MissionName() const;
    MissionKind GetMissionKind() const;
    int CurValue() const { return m_CurValue; }
    int MaxValue() const;
    const std::vector<int>& GeneralBoxIds() const;
    const std::vector<int>& AdvanceBoxIds() const;
    int MissionCondition() const;
    bool IsBoxOpened() const { return m_IsBoxOpened; }
    void SetIsBoxOpened(bool opened) { m_IsBoxOpened = opened; }

    // Whether this event brings the mission forward.
    bool CheckValidity(MissionKind kind, int value) const;
    bool IsCompleted() const;
    void SetValue(int value);

    // Pays gold and ammunition at once and returns the items, which are in no bag yet. It marks the box as opened,
    // and an opened box gives nothing. An entry that makes no item leaves a null in the list.
    std::vector<std::shared_ptr<ClientItem>> DrawGift(bool generalBox);

private:
    const MissionReference* m_MissionRef = nullptr;
    int m_CurValue = 0;
    bool m_IsBoxOpened = false;
};

} // namespace Client
