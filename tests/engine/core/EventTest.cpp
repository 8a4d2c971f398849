/*
 * Checks that an event survives changes made by its own handlers while it is being raised.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Event, HandlersMaySubscribeAndUnsubscribeWhileItIsRaised)
{
    Event<> event;
    std::string heard;
    Connection first, second, late;
    first = event.Connect([&] {
        // A handler may cut itself off and still use its captures until it returns. The second one
        // is silenced before its turn, and the late one waits for the next raise.
        first.Disconnect();
        second.Disconnect();
        late = event.Connect([&] { heard += "late "; });
        heard += "first ";
    });
    second = event.Connect([&] { heard += "second "; });
    {
        const Connection brief = event.Connect([&] { heard += "brief "; });
        event();
    }
    event();
    EXPECT_EQ(heard, "first brief late ");
}

TEST(Event, AHandlerMayDestroyIt)
{
    auto event = std::make_unique<Event<int>>();
    int calls = 0;
    // Nothing may touch the event after this handler returns, so the second is not called, and its
    // connection outlives the event and reports itself closed.
    const Connection first = event->Connect([&](int) {
        event.reset();
        ++calls;
    });
    const Connection second = event->Connect([&](int) { ++calls; });
    (*event)(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(second.IsConnected());
}
