#pragma once

// A way of playing. It lasts for the whole playtest, across restarts of the game.
class PlayStyle {
public:
    // What the style asks of whoever runs it, when its turn is over.
    enum class Request {
        None,
        Restart, // close the window and come back
        Rescue,  // no touch leaves the screen that is open
    };

    virtual ~PlayStyle() = default;

    // Plays for a few seconds, and at least one frame.
    virtual Request TakeTurn() = 0;
};
