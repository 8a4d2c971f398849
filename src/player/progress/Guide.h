#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "player/save/IDataBase.h"

namespace Client {

class ClientItem;

// `MaxValue` stands for no step.
enum class GuideType { UseWeapon, UseBody, UsePet, UseChip, UseGiftBox, UseChallenge, MaxValue };

struct GuideItem {
    GuideType guideType = GuideType::MaxValue;
    // Null for a step that is not about an item.
    std::shared_ptr<ClientItem> clientItem;

    bool operator==(const GuideItem&) const = default;
};

// The tutorial: steps queue up and show one at a time, each type until it has been finished once.
class Guide : public IDataBase {
public:
    static GuideType GetGuideType(const ClientItem* item);

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    // The step on screen, or null.
    const GuideItem* Current() const { return m_Current ? &*m_Current : nullptr; }
    bool IsEnd() const;
    bool IsFinish(GuideType type) const;

    bool AddGuide(GuideType type);
    bool AddGuide(ClientItem* item);
    void TryOpenGuide();
    void FinishGuide(GuideType type);
    void FinishGuide();
    // Takes the step off the screen unfinished, to come again with its next occasion.
    void WithdrawGuide();

private:
    bool Enqueue(GuideItem step);

    std::vector<GuideType> m_FinishList;
    std::deque<GuideItem> m_Queue;
    std::optional<GuideItem> m_Current;
};

} // namespace Client
