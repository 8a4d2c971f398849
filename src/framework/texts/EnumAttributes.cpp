/*
 * Holds the display texts of five enumerations as tables in the code, one overload of
 * DeclaredValues for each. A table is built at the first call of its overload and lives until the
 * program ends, so the spans and attribute pointers handed out stay usable. The lookups in
 * GameEnum go through a table from the top and stop at the first match, so order matters where two
 * entries share a name. The attribute class chosen for a table decides which GetAttribute calls
 * succeed on it.
 */
#include "framework/texts/GameEnum.h"

#include <vector>

namespace Client {

namespace {

// Holds the attributes that the entries of one enumeration point to.
template <class Enum, class Attribute>
class Attributed {
public:
    // The values are copied because the array behind an initializer list is gone once the
    // constructor ends.
    Attributed(std::initializer_list<std::pair<Enum, Attribute>> values) : m_Values(values)
    {
        // Goes through the member and not the parameter, since the entries keep the addresses of
        // these attributes. m_Values must be complete by now: a later insertion could move its
        // elements and leave the entries dangling.
        for (const auto& [value, attribute] : m_Values)
            m_Entries.push_back({.value = static_cast<int>(value), .attribute = &attribute});
    }

    std::span<const GameEnum::Entry> Entries() const { return m_Entries; }

private:
    // Owns the attributes. A copy of the whole object would have entries that still point into the
    // original, so the tables below are static and only their spans are passed on.
    std::vector<std::pair<Enum, Attribute>> m_Values;
    std::vector<GameEnum::Entry> m_Entries;
};

} // namespace

std::span<const GameEnum::Entry> DeclaredValues(PropertyKind)
{
    using enum PropertyKind;
    // The four texts are the Chinese name, the Chinese format, the English name and the English
    // format. AttackBasePoint asks for one decimal (f1), the other placeholders for none (f0).
    // ArmorPoint and ArmorPercent share a Chinese name, so GetValueByName gives ArmorPoint for it,
    // the earlier of the two.
    static const Attributed<PropertyKind, GameEditLanguageAttribute> values{
        {Null, {"错误类型", "错误类型", "type of error", "type of error"}},
        {ArmorPoint, {"装甲", "装甲提升{0:f0}", "Armor", "Armour Up {0:f0}"}},
        {WeaponDamage, {"武器伤害", "武器伤害提升{0:f0}", "Weapon Damage", "Weapon Damage Up {0:f0}"}},
        {PetDamage, {"作战装置伤害", "作战装置伤害{0:f0}", "Pet", "Pet damage {0:f0}"}},
        {Stability, {"稳定性", "稳定性提升{0:f0}", "Stability enhancement", "Stability enhancement Up {0:f0}"}},
        {PetArmor, {"作战装置装甲", "作战装置装甲{0:f0}", "Pet armor", "Pet armor{0:f0}"}},
        {ArmorPercent, {"装甲", "装甲提升{0:f0}", "armor", "Armour Up {0:f0}"}},
        {LastDamage, {"最终伤害", "最终伤害提升{0:f0}", "Ultimate damage", "Ultimate damage Up {0:f0}"}},
        {LastArmor, {"最终装甲", "最终装甲提升{0:f0}", "Ultimate armor", "Ultimate armor Up{0:f0}"}},
        {GetChip, {"金币获取", "金币获取提升{0:f0}", "Obtain Gold", "Obtain Gold Up{0:f0}"}},
        {Luck, {"幸运", "幸运{0:f0}", "lucky", "lucky{0:f0}"}},
        {NBulletDamage, {"N型武器伤害", "N型武器伤害提升{0:f0}", "N weapon damage Up", "N weapon damage Up{0:f0}"}},
        {LBulletDamage, {"L型武器伤害", "L型武器伤害提升{0:f0}", "L weapon damage Up", "L weapon damage Up{0:f0}"}},
        {SBulletDamage, {"S型武器伤害", "S型武器伤害提升{0:f0}", "S weapon damage Up", "S weapon damage Up{0:f0}"}},
        {HBulletDamage, {"H型武器伤害", "H型武器伤害提升{0:f0}", "H weapon damage Up", "H weapon damage Up{0:f0}"}},
        {ElevateSkyDamage,
         {"对空中目标伤害", "对空中目标伤害{0:f0}", "Damage to air targets increased",
          "Damage to air targets increased{0:f0}"}},
        {ElevateLandDamage,
         {"对地面目标伤害", "对地面目标伤害{0:f0}", "Damage to ground targets increased",
          "Damage to ground targets increased{0:f0}"}},
        {ElevateBossDamage,
         {"对首领伤害", "对首领伤害{0:f0}", "Damage to boss increased", "Damage to boss increased{0:f0}"}},
        {AttackBasePoint, {"基础攻击力", "基础攻击力{0:f1}", "Base damage increased", "Base damage increased{0:f1}"}},
        {ShotSpeed,
         {"弹药填装速度", "弹药填装速度{0:f0}", "Ammo loading speed increased", "Ammo loading speed increased{0:f0}"}},
        {BulletCost, {"弹药消耗", "弹药消耗{0:f0}", "Ammunition consumption", "Ammunition consumption{0:f0}"}},
        {ReduceSkyDamage,
         {"受到空中目标伤害降低", "受到空中目标伤害降低{0:f0}", "Damage taken by aerial targets has been reduced",
          "Damage taken by aerial targets has been reduced{0:f0}"}},
        {ReduceLandDamage,
         {"受到地面目标伤害降低", "受到地面目标伤害降低{0:f0}", "Damage taken by ground targets has been reduced",
          "Damage taken by ground targets has been reduced{0:f0}"}},
        {ReduceBossDamage,
         {"受到首领伤害降低", "受到首领伤害降低{0:f0}", "Leader damage reduced", "Leader damage reduced{0:f0}"}},
    };
    return values.Entries();
}

std::span<const GameEnum::Entry> DeclaredValues(Nation)
{
    using enum Nation;
    // Null and MaxValue share a name too, and a search by it ends at Null. Their English name is
    // empty, which differs from having no attribute: the lookup still gives a pointer.
    static const Attributed<Nation, GameEditDisplayAttribute> values{
        {Null, {"无", ""}},
        {China, {"中国", "China"}},
        {Hongkang, {"香港", "HongKong"}},
        {American, {"美国", "America"}},
        {Japan, {"日本", "Japan"}},
        {Korea, {"韩国", "SouthKorea"}},
        {England, {"英国", "Britain"}},
        {Australia, {"澳大利亚", "Australia"}},
        {Canada, {"加拿大", "Canada"}},
        {Germany, {"德国", "Germany"}},
        {France, {"法国", "France"}},
        {Russia, {"俄罗斯", "Russia"}},
        {MaxValue, {"无", ""}},
    };
    return values.Entries();
}

std::span<const GameEnum::Entry> DeclaredValues(WeaponKind)
{
    using enum WeaponKind;
    // Here the second text is the English name, not a format as for the properties, and the third
    // is the icon. Code that reads Display must therefore know which enumeration it is dealing
    // with.
    static const Attributed<WeaponKind, GameEditLanguageAttribute> values{
        {Null, {"无效子弹", "Invalid bullets", "", ""}},        {N_WEAPON, {"N型子弹", "N type bullet", "zidan1", ""}},
        {S_WEAPON, {"S型子弹", "S type bullet", "zidan2", ""}}, {H_WEAPON, {"H型子弹", "H type bullet", "zidan3", ""}},
        {L_WEAPON, {"L型子弹", "L type bullet", "zidan4", ""}},
    };
    return values.Entries();
}

std::span<const GameEnum::Entry> DeclaredValues(EquipType)
{
    using enum EquipType;
    // These entries have no second pair of texts, so asking for them as GameEditLanguageAttribute
    // throws std::bad_cast.
    static const Attributed<EquipType, GameEditDisplayAttribute> values{
        {Weapon, {"武器", "Weapon"}},
        {Pet, {"装置", "Pet"}},
        {Body, {"机体", "Body"}},
    };
    return values.Entries();
}

std::span<const GameEnum::Entry> DeclaredValues(FightMode)
{
    using enum FightMode;
    // Only a Chinese name is held. GetName works, but GetAttribute with either derived class
    // throws std::bad_cast.
    static const Attributed<FightMode, GameEditAttribute> values{
        {Auto, {"自动"}},
        {HalfAuto, {"半自动"}},
        {Manual, {"手动"}},
    };
    return values.Entries();
}

} // namespace Client
