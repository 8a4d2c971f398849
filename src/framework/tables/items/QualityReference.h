/*
 * Declares the quality rows and two ways to reach their sprites. The static getters take a quality
 * number and find the row themselves; the const ones serve callers that already hold a row.
 */
#pragma once

#include "framework/tables/CReferenceManager.h"

namespace Client {

// The frames and colours of one item quality, which is the row's id.
class QualityReference : public CReferenceManager<QualityReference> {
public:
    static constexpr std::string_view FileName = "quality_icon.txt";
    // Both bounds feed ClampQuality, and the fixed name arrays count their index from the lowest.
    static constexpr int LowestQuality = 1;
    static constexpr int HighestQuality = 4;

    void ReadTxt(CArchiveRecord& ar) override;

    static int ClampQuality(int quality);

    // Of the clamped quality; null when it has no row.
    static std::shared_ptr<Engine::Sprite> GetColor1Sprite(int quality);
    static std::shared_ptr<Engine::Sprite> GetColor2Sprite(int quality);
    static std::shared_ptr<Engine::Sprite> GetColor3Sprite(int quality);
    static std::shared_ptr<Engine::Sprite> GetLotteryColor1Sprite(int quality);
    static std::shared_ptr<Engine::Sprite> GetLotteryColor2Sprite(int quality);
    // This getter and the next two take fixed sprite names instead of table columns, but still
    // need the row to exist.
    static std::shared_ptr<Engine::Sprite> GetTaskBoxShadow(int quality);
    static std::shared_ptr<Engine::Sprite> GetBgQuality(int quality);
    static std::shared_ptr<Engine::Sprite> GetLvQuality(int quality);

    std::shared_ptr<Engine::Sprite> GetColor1Sprite() const;
    std::shared_ptr<Engine::Sprite> GetColor2Sprite() const;
    std::shared_ptr<Engine::Sprite> GetColor3Sprite() const;

    // The static getters find rows by Id, not by this value.
    int Quality = 0;
    std::string Color1;
    std::string Color2;
    std::string Color3;
    std::string LotteryColor1;
    std::string LotteryColor2;
};

} // namespace Client
