#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/Entity.h"
#include "engine/core/math/Color.h"
#include "framework/enums/ItemEnums.h"
#include "player/save/IDataBase.h"

namespace Engine {
class Sprite;
}

namespace Client {

class ClientChip;
class ClientEquip;

// What an item that is not equipment answers when asked for its type.
inline constexpr auto NoEquipType = static_cast<EquipType>(-1);

// Anything that fits in a bag. All its numbers live in a property map.
class ClientItem : public Entity, public IDataBase, public std::enable_shared_from_this<ClientItem> {
public:
    // One value for each source that added the kind.
    struct Property {
        PropertyKind kind;
        std::vector<float> values;
    };
    struct PropertyText {
        std::string name;
        std::string value;
    };
    using DelegateProperty = std::function<bool(int index, PropertyKind kind, const std::vector<float>& values)>;

    explicit ClientItem(ItemKind kind) : m_ItemKind(kind) {}

    void Exit() override { ClearProperty(); }
    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    virtual EquipType GetEquipType() const = 0;
    virtual float GetPropertyTotalValue(PropertyKind kind) const { return FindPropertyTotalValue(kind); }
    virtual void ShowScrollHint() const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetIconSprite() const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetSquareIconSprite() const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetTaskIconSprite() const = 0;
    virtual int GetLevel() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual int GetQuality() const = 0;
    virtual std::string GetDesc() const;

    ItemKind GetItemKind() const { return m_ItemKind; }
    // Null when the item is of the other kind.
    ClientEquip* ToClientEquip();
    ClientChip* ToClientChip();

    // In the order in which the kinds were first added.
    const std::vector<Property>& Properties() const { return m_Properties; }
    void AddProperty(PropertyKind kind, float value);
    void ClearProperty() { m_Properties.clear(); }
    int GetPropertyCount() const { return static_cast<int>(m_Properties.size()); }
    const std::vector<float>* GetPropertyValueList(PropertyKind kind) const;
    // The item's own values, without its passive skills.
    float FindPropertyTotalValue(PropertyKind kind) const;
    float GetAttackBasePoint() const { return FindPropertyTotalValue(PropertyKind::AttackBasePoint); }
    // Stops at the first callback that returns false, and gives the number that returned true.
    int ForeachProperty(const DelegateProperty& callback) const;
    // Stability, base attack and ammunition cost are plain numbers; the others are fractions, shown as percentages.
    static float ToDisplayValue(PropertyKind kind, float value);
    static PropertyText FormatPropertyText(PropertyKind kind, float value);

    Engine::Color GetQualityColor() const;
    std::string GetQualityHexColor() const;
    // By quality, then by level. Anything is better than nothing.
    bool CompareBetter(const ClientItem* item) const;

private:
    std::vector<Property> m_Properties;
    ItemKind m_ItemKind;
};

// Shared ownership of an item that was passed down a call; null for null.
template <std::derived_from<ClientItem> T>
std::shared_ptr<T> Share(T* item)
{
    return item ? std::shared_ptr<T>(item->shared_from_this(), item) : nullptr;
}

} // namespace Client
