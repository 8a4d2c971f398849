/*
 * Keeps one list of open screens, in order of opening, and opens, finds and closes screens through
 * it. Opening builds the sheet inside the panel callback, shows it, closes others of its level and
 * only then lists it. Lookups go through LiveSheets, which first drops sheets whose window is
 * gone.
 */
#include "ui/SheetManager.h"

#include "engine/core/RunLocal.h"
#include "engine/core/text/Format.h"
#include "ui/PanelManager.h"

#include <algorithm>

namespace Client {

namespace {

using SheetList = std::vector<std::shared_ptr<ISheet>>;

Engine::RunLocal<SheetList> s_SheetList;

// Without the screens whose windows went by other means.
SheetList& LiveSheets()
{
    std::erase_if(*s_SheetList, [](const auto& sheet) { return !sheet->GetControl()->Window(); });
    return *s_SheetList;
}

// It leaves the list first, because closing a screen may open and close others.
void Close(const std::shared_ptr<ISheet>& sheet)
{
    if (std::erase(*s_SheetList, sheet) > 0)
        sheet->GetControl()->Destroy();
}

std::shared_ptr<ISheet> FirstOfType(SheetType type)
{
    const SheetList& sheets = LiveSheets();
    const auto found = std::ranges::find(sheets, type, &ISheet::GetSheetType);
    return found == sheets.end() ? nullptr : *found;
}

} // namespace

ISheet* SheetManager::FindSheet(SheetType type)
{
    return FirstOfType(type).get();
}

std::vector<ISheet*> SheetManager::OpenSheets()
{
    std::vector<ISheet*> sheets;
    for (const auto& sheet : LiveSheets())
        sheets.push_back(sheet.get());
    return sheets;
}

void SheetManager::CloseSheet(SheetType type)
{
    if (const auto sheet = FirstOfType(type))
        Close(sheet);
}

void SheetManager::CloseSheet(int level, bool isRecursive)
{
    if (level > static_cast<int>(SheetLevel::Five))
        return;
    // The recursion climbs past Five, returns there, and closes on the way back down, so a start
    // at Three closes Five, Four, then Three.
    if (isRecursive)
        CloseSheet(level + 1, true);
    // Walks a copy, because Close erases from the list and closing one screen may change it
    // further. A sheet that has left the list meanwhile is skipped by Close.
    for (const auto& sheet : SheetList(LiveSheets()))
        if (static_cast<int>(sheet->GetSheetLevel()) == level)
            Close(sheet);
}

ISheet* SheetManager::Open(const std::string& bundleName, const std::string& assetName, Factory create)
{
    std::shared_ptr<ISheet> sheet;
    const std::string path = Engine::Format("game_quorra/ui/{0}.vbund", bundleName);
    Framework::PanelManager::Instance().OpenPanel(path, assetName, [&](Engine::SceneObject* panel) {
        try {
            sheet = create(panel->GetTransform());
        } catch (...) {
            // Half a screen would cover the game with no way to close it.
            Engine::Destroy(panel);
            throw;
        }
        sheet->GetControl()->SetVisible(true);
        // The new sheet is not listed yet, so closing its level spares it. Screens of level One
        // may be open side by side.
        if (sheet->GetSheetLevel() != SheetLevel::One)
            CloseSheet(sheet->GetSheetLevel(), false);
        LiveSheets().push_back(sheet);
    });
    // Still null if the callback never ran.
    return sheet.get();
}

} // namespace Client
