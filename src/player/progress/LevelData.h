#pragma once

#include <string>

#include "player/save/IDataBase.h"

namespace Client {

class UpgradeReference;

// A level that gold buys: one row of the upgrade table.
class LevelData : public IDataBase {
public:
    explicit LevelData(std::string name) : m_Name(std::move(name)) {}

    // A level whose row is gone becomes the nearest one below it.
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    // A fraction: 0.5 adds half.
    virtual float GetPower() const = 0;
    // What reaching this level added to `basePoint`.
    virtual int CalcAscentPoint(int /*basePoint*/) const { return 0; }

    int Level() const { return m_Level; }
    const std::string& Name() const { return m_Name; }
    // False, and nothing changes, when the level has no row.
    bool SetLevel(int level);
    const UpgradeReference* GetNextReference() const;
    const UpgradeReference* GetPrevReference() const;
    float GetCostPercent() const;
    bool IsAttackLevel() const;
    bool IsArmorLevel() const;

protected:
    // Null until a level is set.
    const UpgradeReference* UpgradeRef() const { return m_UpgradeRef; }

private:
    std::string m_Name;
    int m_Level = 0;
    const UpgradeReference* m_UpgradeRef = nullptr;
};

class ArmorLevel : public LevelData {
public:
    ArmorLevel();

    float GetPower() const override;
    int CalcAscentPoint(int basePoint) const override;
};

class AttackLevel : public LevelData {
public:
    AttackLevel();

    float GetPower() const override;
};

} // namespace Client
