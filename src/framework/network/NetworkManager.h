#pragma once

#include "framework/Manager.h"
#include "framework/network/ByteBuffer.h"
#include "framework/network/SocketClient.h"

#include <any>
#include <vector>

namespace Framework {

// The body of "DispatchMessage": a message whose buffer stands after its id, or a code of `Protocal`.
struct SocketEvent {
    int id;
    ByteBuffer buffer;
};

// Owns the socket client, and brings its events to the bus on the main thread.
class NetworkManager : public Manager<NetworkManager> {
public:
    // From any thread.
    static void AddEvent(int id, ByteBuffer data);

    void Init() override { m_Socket.OnRegister(); }
    void SendConnect() { m_Socket.Connect(); }
    void SendMessage(ByteBuffer buffer) { m_Socket.SendMessage(std::move(buffer)); }
    void CloseSocket() { m_Socket.Close(); }

    // Hooks for a script layer, which the game does not have.
    void OnInit() {}
    void Unload() {}
    std::any CallMethod(std::string_view /*func*/, const std::vector<std::any>& /*args*/ = {}) { return {}; }
    std::string GetIPAddress() const { return {}; }

    void Update() override;
    void OnDestroy() override;

private:
    SocketClient m_Socket;
};

} // namespace Framework
