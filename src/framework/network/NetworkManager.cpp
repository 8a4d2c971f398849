#include "framework/network/NetworkManager.h"

#include "engine/core/Logger.h"
#include "engine/core/Mailbox.h"
#include "framework/startup/AppRoot.h"

namespace Framework {

namespace {

// The socket's thread reaches it, so it belongs to the process; the manager empties it when it goes.
Engine::Mailbox<SocketEvent> s_Events;

} // namespace

void NetworkManager::AddEvent(int id, ByteBuffer data)
{
    s_Events.Post({id, std::move(data)});
}

void NetworkManager::Update()
{
    // One malformed message must not cost those behind it.
    for (SocketEvent& event : s_Events.TakeAll())
        Engine::Guarded([&] { AppRoot::Instance().SendCommand(NotiConst::DISPATCH_MESSAGE, std::move(event)); });
}

void NetworkManager::OnDestroy()
{
    m_Socket.OnRemove();
    s_Events.TakeAll();
    Engine::Logger::Info("~NetworkManager was destroy");
}

} // namespace Framework
