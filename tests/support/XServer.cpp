/*
 * Runs Xvfb as a child process and learns its display number through a pipe. The constructor waits
 * for that answer and stops the child again if none comes, which leaves the display name empty.
 */
#include "support/XServer.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

XServer::XServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, output, "/dev/null", O_WRONLY, 0);
    // The child inherits the write end under the same number, so the number can be passed as an
    // argument.
    const std::string fd = std::to_string(ready[1]);
    const char* arguments[] = {"Xvfb",    "-displayfd", fd.c_str(),   "-nolisten", "tcp",
                               "-screen", "0",          "640x480x24", nullptr};
    // A pid of 0 means that there is no child: the loop below is skipped and `Stop` signals
    // nobody.
    if (posix_spawnp(&m_Pid, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
        m_Pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, a child that dies ends the pipe, and the read below returns at once
    // instead of waiting.
    close(ready[1]);

    // It writes the number and a line end once it takes connections; a pipe closed before the line end would end
    // it, so the pipe stays open with it.
    m_Answer = ready[0];
    std::string answer;
    // Up to 20 seconds for each character.
    for (pollfd wait{m_Answer, POLLIN, 0}; m_Pid && !answer.ends_with('\n') && poll(&wait, 1, 20'000) == 1;) {
        char next = 0;
        if (read(m_Answer, &next, 1) != 1)
            break;
        answer += next;
    }
    // The answer "5" with its line end becomes ":5".
    if (answer.ends_with('\n'))
        m_Display = ":" + answer.substr(0, answer.size() - 1);
    else
        Stop();
}

void XServer::Stop()
{
    if (m_Pid > 0) {
        kill(m_Pid, SIGTERM);
        // Waits until the server is gone and collects its exit status, so that no zombie stays
        // behind.
        waitpid(m_Pid, nullptr, 0);
    }
    m_Pid = 0;
    if (m_Answer >= 0)
        close(m_Answer);
    m_Answer = -1;
}

void XServer::Terminate() const
{
    kill(m_Pid, SIGTERM);
}
