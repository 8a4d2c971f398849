#pragma once

#include "framework/enums/BattleEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// How a role looks. `Name` is its template, or the atlas of a frame-animated model.
class ModelReference : public CReferenceManager<ModelReference> {
public:
    static constexpr std::string_view FileName = "model_temp.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    std::string IdleAnimName;
    float IdleAnimSpeed = 0;
    std::string MoveAnimName;
    float MoveAnimSpeed = 0;
    std::string AttackAnimName;
    float AttackAnimSpeed = 0;
    std::string DieAnimName;
    float DieAnimSpeed = 0;
    std::string DamageAnimName;
    float DamageAnimSpeed = 0;
    std::string ShadowName;
    Vector2 ShadowOffset{0};
    Vector2 ShadowScale{0};
    Vector2 HpOffset{0};
    Vector2 HpSize{0};
    ModelKind Kind{};
    std::string DieEffect;
    std::vector<float> DieEffectOffset;
    float DieEffectDelay = 0;
    Vector2 DieShadowOffset{0};
    std::string SwapWeapon;  // the effect of putting on a weapon
    Vector2 DamageOffset{0}; // where numbers and marks appear
};

} // namespace Client
