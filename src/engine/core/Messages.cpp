/*
 * Routes a text message to each registered handler whose method name and current object name
 * match. Send runs the handlers at once, while Post fills a queue that OnFrame empties through
 * Send. Receivers whose component is gone are passed over, and the next Register drops them.
 */
#include "engine/core/Messages.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void Messages::Register(Component& receiver, std::string method, Handler handler) {
    auto& receivers = Get<Messages>().m_Receivers;
    std::erase_if(receivers, [](const Receiver& entry) { return !entry.component; });
    receivers.push_back({receiver, std::move(method), std::move(handler)});
}

bool Messages::Send(const std::string& object, const std::string& method, const std::string& argument) {
    bool received = false;
    // Goes by a copy, since a handler may register receivers and so change the list under the
    // loop.
    for (const Receiver& receiver : std::vector(Get<Messages>().m_Receivers)) {
        const Component* component = receiver.component.Get();
        if (!component || receiver.method != method || component->GetObject().Name() != object)
            continue;
        // Set before the call, so a handler that throws still counts as having received the
        // message.
        received = true;
        try {
            receiver.handler(argument);
        } catch (const std::exception& error) {
            World::ReportFault(*component, error);
        }
    }
    if (!received)
        Log::Warning("Nothing on \"{}\" receives the message \"{}\"", object, method);
    return received;
}

void Messages::Post(std::string object, std::string method, std::string argument) {
    Get<Messages>().m_Posted.push_back({std::move(object), std::move(method), std::move(argument)});
}

void Messages::OnFrame() {
    // Taking the queue out first leaves whatever a handler posts for the next frame.
    for (const Message& message : std::exchange(m_Posted, {}))
        Send(message.object, message.method, message.argument);
}

} // namespace engine
