#pragma once

#include <string>
#include <sys/types.h>

// An X server of its own, on a display number that it finds free, for as long as it lives.
class XServer {
public:
    XServer();
    ~XServer() { Stop(); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when it could not start.
    const std::string& Display() const { return m_Display; }

    void Stop();
    // Without waiting, for a process that did not start it.
    void Terminate() const;

private:
    pid_t m_Pid = 0;
    int m_Answer = -1;
    std::string m_Display;
};
