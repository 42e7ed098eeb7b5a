#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

#include <string>

namespace engine {

/// Calls by object name and method name with one text argument: how the platform answers the game.
class Messages final : public Service {
public:
    using Handler = std::function<void(const std::string&)>;

    /// From now on `method` reaches `receiver`, under whatever name its object has when a message comes.
    static void Register(Component& receiver, std::string method, Handler handler);
    /// Delivers at once. A message that nobody receives is logged and answered with false.
    static bool Send(const std::string& object, const std::string& method, const std::string& argument = {});
    /// Delivers at the start of the next frame, in the order posted.
    static void Post(std::string object, std::string method, std::string argument = {});

private:
    struct Receiver {
        Ref<Component> component;
        std::string method;
        Handler handler;
    };
    struct Message {
        std::string object, method, argument;
    };

    void OnFrame() override;

    std::vector<Receiver> m_Receivers;
    std::vector<Message> m_Posted;
};

} // namespace engine
