#pragma once

#include <cstdint>

// Identifiers whose top 16 bits are the application's id.
namespace Framework::IdGenerater {

// Also starts the instance ids anew.
void SetAppId(std::int64_t appId);
int GetAppId(std::int64_t id);

// Below the application's id, 32 bits of game time in seconds and a 16-bit counter.
std::int64_t GenerateId();
// Counts up.
std::int64_t GenerateInstanceId();

} // namespace Framework::IdGenerater
