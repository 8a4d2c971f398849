#pragma once

#include "engine/core/text/Json.h"
#include "framework/Singleton.h"

#include <filesystem>
#include <fstream>

// "analytics.jsonl" in the persistent folder: one JSON object a line, the youngest last. When it is full its older
// half goes. After a failure to write, which is logged once, the run's events are dropped.
class EventFile : public Framework::Singleton<EventFile> {
public:
    static constexpr std::size_t MaxBytes = 1'000'000;

    static std::filesystem::path Path();

    // `details` follow the members "time", "service" and "event".
    void Append(const char* service, const std::string& event, Engine::Json::Object details = {});

private:
    void Write(const std::string& line);
    void Open();
    void DropOlderHalf();

    std::ofstream m_Stream;
    std::size_t m_Size = 0;
    bool m_HasFailed = false;
};
