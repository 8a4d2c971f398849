#pragma once

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "platform/desktop/EventFile.h"

// The lines of the event file, each as its event and then its level or the key of its label: "StartGame 12".
inline std::vector<std::string> RecordedEvents(std::string_view prefix = {})
{
    std::vector<std::string> events;
    for (const std::string& line : Engine::Split(Engine::Trim(Engine::Files::Read(EventFile::Path())), '\n')) {
        const Engine::Json record = Engine::Json::Parse(line);
        std::string event = record.At("event").AsString();
        if (const Engine::Json* level = record.Find("level"))
            event += " " + level->AsString();
        if (const Engine::Json* label = record.Find("label"))
            event += " " + label->AsObject().at(0).first;
        if (event.starts_with(prefix))
            events.push_back(std::move(event));
    }
    return events;
}
