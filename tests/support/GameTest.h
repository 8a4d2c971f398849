#pragma once

#include "support/EngineTest.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The whole game, on the shipped content, without a window. A test calls `Launch` once it has set what it needs:
//
//     ReplaceTable("level_up.txt", "1 1 1 0 \n 2 1.5 1.5 0.25");
//     Launch();
//
// The data folder is made of links to the package, so a launch takes one frame. Never write through them.
class GameTest : public EngineTest {
protected:
    GameTest();

    // Starts the scene "Start" in a new run and steps until the game is running; the test fails when the start does.
    // Call it again for the next run of the same player.
    void Launch();
    // The same, but a start that fails gives false, and its message stands in `Engine::Application::Failure`.
    bool TryLaunch();
    // For tests that need the game's content and tables but no game: an empty scene in a new run, with the manifest
    // and all tables loaded.
    void LoadData();
    // The start scene, with its cameras, canvas and groups, and the same data; `Main` never starts.
    void LoadDataAndScene();
    // The same with every table empty.
    void LoadSceneWithoutTables();

    // From the next launch or load on, in both languages. See `TableText`.
    void ReplaceTable(const std::string& fileName, std::string_view rows);
    // The text of a table from its data rows, one a line, with white space between the cells. A cell that is empty or
    // holds spaces stands in quotes: `1 "two words" "" 3|4`.
    static std::string TableText(std::string_view rows);

    std::filesystem::path DataFolder() const;
    // A frame model of the running game, with the clips "idle", "walk", "attack" and "die" of two frames each: blank
    // squares `side` units wide, in an atlas of its own.
    void AddFrameModel(int modelId, const std::string& atlas, int side) const;

    // The key of the player record's entry with that number, counted from 1.
    static std::string RecordKey(int number);
    // Every stored entry of the player record from that number on, whatever its type.
    static std::vector<std::string> StoredEntries(int first);

private:
    void StartRun(std::string scene);
    void PrepareDataFolder() const;

    std::map<std::string, std::string> m_Tables;
};
