#pragma once

#include "framework/enums/BattleEnums.h"
#include "framework/tables/CReferenceManager.h"

namespace Client {

// A fighter: the player's machine, a pet, a monster or a boss.
class RoleReference : public CReferenceManager<RoleReference> {
public:
    static constexpr std::string_view FileName = "role.txt";

    void ReadTxt(CArchiveRecord& ar) override;

    static Client::RoleKind ToRoleKind(int kind);
    RoleHorizonKind GetHorizonKind() const;
    // A random weakness is drawn anew at every call.
    RoleWeakness CalcWeakness() const;

    std::string Desc;
    std::string Ai;
    int Hp = 0;
    int ModelId = 0;
    Client::RoleKind RoleKind{};
    int DropMoney = 0;
    float MoveSpeed = 0; // units a second
    int DefaultWeaponId = 0;
    float BlindZone = 0; // targets nearer than this cannot be attacked
    std::vector<int> PetIds;
    int HorizonKind = 0;
    std::vector<float> HorizonValue; // the size of the detection area
    float BirthDelay = 0;            // from the start of the birth effect until the model shows
    int DieAudioId = 0;
    float BirthStopTime = 0; // how long the AI rests after a birth or relive
    int BirthAudioId = 0;
    std::string BirthEffect;
    RoleWeakness Weakness{};
};

} // namespace Client
