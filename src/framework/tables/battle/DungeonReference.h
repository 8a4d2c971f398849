#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// The dialogue before a stage. `Name` is the speaker.
class DungeonReference : public CReferenceManager<DungeonReference> {
public:
    static constexpr std::string_view FileName = "world_view.txt";
    static constexpr float WordShowTime = 3; // seconds of typing

    void ReadTxt(CArchiveRecord& ar) override;

    static const DungeonReference* FindDR(int stageId);
    float GetDuration() const { return Duration + WordShowTime; }
    std::shared_ptr<Engine::Sprite> GetIconSprite() const;
    std::shared_ptr<Engine::Sprite> GetCountrySprite() const;

    int StageId = 0;
    std::string Icon;
    Nation Country{};
    std::string Dialog;
    int Kind = 0;
    float Duration = 0; // seconds after the typing
};

} // namespace Client
