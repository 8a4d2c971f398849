#pragma once

#include "framework/schedule/ScheduleTask.h"
#include "framework/tables/items/BoxReference.h"
#include "ui/SheetControl.h"

#include <array>
#include <optional>
#include <span>

namespace Client {

class ClientItem;
class GuiTurntableItem;
class LotteryReference;

// The lucky wheel. The prize is drawn before the spin, which is only for show: once a spin has been paid for, its prize
// is owed, so that a save holds it, and it is paid exactly once, whatever becomes of the screen.
class SheetTurntable : public SheetButton<SheetTurntable> {
public:
    using BoxItem = BoxReference::BoxItem;
    static constexpr int MAX_COUNT = 9;

    explicit SheetTurntable(Engine::Transform* window);

    // Draws the next prize and deals the slots anew. Without a prize to win there is no button.
    void Init();
    // Appends `count` random picks from `items`, which may repeat.
    static void Add(std::vector<BoxItem>& list, std::span<const BoxItem> items, int count);

    void SetSelectedItem(GuiTurntableItem* item);
    // The first slot that shows this equipment, or null.
    GuiTurntableItem* FindItem(int id, int level) const;
    // The first slot that is not lit, going round from `startIndex` or from anywhere.
    GuiTurntableItem* FindItem(int startIndex) const;
    GuiTurntableItem* FindItem() const;

    void StartDraw();
    // The light hops once for every few degrees up to 180, fastest at 90; then `action` runs.
    void StartDraw(float angle, std::function<void()> action);

protected:
    void OnClick() override { CloseSheet(); }
    void OnDestroy(Gui::ControlBehaviour*) override;

private:
    struct Prize {
        BoxItem entry;
        int money = 0;
        std::shared_ptr<ClientItem> item; // made once the spin is paid for

        // Makes the item, and saves the record with it and the gold counted as won.
        void Owe();
        // A full bag refuses the item; the award screen still shows it.
        void Pay() const;
        void PayAndShow(std::function<void()> onConfirm) const;
    };

    std::vector<BoxItem> DrawEntries(const LotteryReference& row);
    void Deal(std::span<const BoxItem> entries);
    void EnableButtons(bool isEnabled);
    void OnClickButton(const Gui::GuiButton* button);
    static void OnCloseSheet() { CloseSheet(); }
    void OnLanded();

    std::shared_ptr<Gui::GuiImage> m_Panel = Create<Gui::GuiImage>("panel");
    std::shared_ptr<Gui::GuiButton> m_FreeBtn = m_Panel->Create<Gui::GuiButton>("freeBtn");
    std::shared_ptr<Gui::GuiButton> m_AdvBtn = m_Panel->Create<Gui::GuiButton>("AdvBtn");
    std::array<std::shared_ptr<GuiTurntableItem>, MAX_COUNT> m_Items;
    Framework::ScopedTask m_TurnTask;
    Framework::ScopedTask m_WaitTask;
    GuiTurntableItem* m_SelectedItem = nullptr;
    // On offer from `Init` until a spin starts, and owed from then until it is paid.
    std::optional<Prize> m_Offered;
    std::optional<Prize> m_Owed;
};

} // namespace Client
