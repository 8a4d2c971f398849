// The input is what a server sends before it hangs up. After an odd first byte, each line is a message that is
// enciphered and framed first, since changed ciphertext hardly ever deciphers.

#include "engine/core/text/Strings.h"
#include "engine/services/Ciphers.h"
#include "framework/AppConst.h"
#include "framework/network/AppSocketCommand.h"
#include "framework/network/MessageManager.h"
#include "framework/network/NetworkManager.h"
#include "framework/startup/AppRoot.h"
#include "fuzz/Fuzz.h"
#include "support/TcpServer.h"

using namespace Framework;

namespace {

// The setup runs at the first call only. It registers the command that takes dispatched messages,
// and it asks for the network manager just to have it exist.
Fuzz::Game& RunningGame()
{
    return Fuzz::LastingGame([](Fuzz::Game& game) {
        game.Restart();
        AppRoot::Instance().RegisterCommand(NotiConst::DISPATCH_MESSAGE, CommandOf<AppSocketCommand>());
        NetworkManager::Instance();
    });
}

// A line break ends a message here, so a message that contains the byte 10 is cut in two and each
// part gets a frame of its own.
std::string Frames(std::string_view messages)
{
    ByteBuffer frames;
    for (const std::string& message : Engine::Split(messages, '\n'))
        frames.WriteString(Engine::Ciphers::XxteaEncrypt(message, AppConst::EncryptKey()));
    return frames.ToBytes();
}

// Both seeds carry the same messages. "1" is the odd byte 49, so Run enciphers what follows, while
// "0" is 48 and its frames are sent as they are.
std::vector<std::string> Seeds()
{
    RunningGame();
    ByteBuffer login;
    login.WriteShort(static_cast<std::uint16_t>(MessageId::R2C_Login));
    login.WriteInt(7);
    const std::string messages = login.ToBytes() + '\n' + login.ToBytes() + "more";
    return {"1" + messages, "0" + Frames(messages)};
}

void Run(std::string_view input)
{
    if (input.empty())
        return;
    Fuzz::Game& game = RunningGame();
    // One listening server serves all inputs, and each input makes its own connection to it.
    static TcpServer server;
    SocketClient client;
    client.ConnectServer("127.0.0.1", server.Port());
    server.Accept();
    server.Write(input[0] % 2 ? Frames(input.substr(1)) : std::string(input.substr(1)));
    server.HangUp();

    // The client logs the hang-up as an error, which tells the run that the connection is over. If
    // that does not come in time, the input is a finding.
    Fuzz::Require(game.WaitFor([&] { return game.TakeErrors("Connection was closed") > 0; }), "the connection ends");
    client.Close();
    // One more step runs before the errors are taken, so that what it logs does not stay behind
    // for the next input, which uses the same game.
    game.Step();
    game.TakeErrors("");
}

} // namespace

const Fuzz::Target Fuzz::TheTarget{Seeds, Run};
