#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A list of handlers, called in the order they were added. Each has an owner and goes when the owner does.
/// The list may be changed while it is raised: a handler removed meanwhile is not called, and one added waits for
/// the next time.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Ref<const Referable> owner, Handler handler) {
        DropOrphans();
        m_Entries.push_back({owner, std::make_shared<Handler>(std::move(handler))});
    }

    /// `event.Add(this, &cGemDisplay::OnBalanceChanged)`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Add(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    /// Removes all of the owner's handlers.
    void Remove(const Referable* owner) {
        for (Entry& entry : m_Entries)
            if (entry.owner == owner)
                entry.owner = nullptr;
    }

    void Clear() {
        for (Entry& entry : m_Entries)
            entry.owner = nullptr;
    }

    bool IsEmpty() const {
        for (const Entry& entry : m_Entries)
            if (entry.owner)
                return false;
        return true;
    }

    void Raise(Args... args) {
        const Raising raising(m_Depth);
        for (size_t i = 0, count = m_Entries.size(); i < count; ++i)
            if (m_Entries[i].owner)
                (*m_Entries[i].handler)(args...);
    }

private:
    struct Entry {
        Ref<const Referable> owner;
        /// On the heap, so that it stays put if the list grows during its own call.
        std::shared_ptr<Handler> handler;
    };

    struct Raising {
        explicit Raising(int& counter) : depth(++counter) {}
        ~Raising() { --depth; }
        int& depth;
    };

    void DropOrphans() {
        if (m_Depth == 0)
            std::erase_if(m_Entries, [](const Entry& entry) { return !entry.owner; });
    }

    std::vector<Entry> m_Entries;
    int m_Depth = 0;
};

} // namespace engine
