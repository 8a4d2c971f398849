/*
 * Holds the strings under which events and their details are reported, so that callers share one
 * spelling. The constants are inline, so many source files can include them without clashing
 * definitions.
 */
#pragma once

// The events that the game reports.
namespace AnalyticsEventID {
inline constexpr char Game_Time[] = "Game_Time";
inline constexpr char StartGame[] = "StartGame";
inline constexpr char UseItem[] = "UseItem";
inline constexpr char OpenAdv[] = "OpenAdv";
inline constexpr char ClickButton[] = "ClickButton";
} // namespace AnalyticsEventID

// Their details.
namespace AnalyticsEventName {
inline constexpr char Lottery[] = "Lottery";
inline constexpr char FreeLottery[] = "FreeLottery";
inline constexpr char Rankings[] = "Rankings";
inline constexpr char UseChip[] = "UseChip";
inline constexpr char AdvTask[] = "AdvTask";
inline constexpr char AdvRelive[] = "AdvRelive";
inline constexpr char AdvOffline[] = "AdvOffline";
inline constexpr char AdvLottery[] = "AdvLottery";
} // namespace AnalyticsEventName
