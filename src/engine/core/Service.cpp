/*
 * Holds the created services in one list, in the order they were adopted.
 */
#include "engine/core/Service.h"

namespace engine {

void Service::Adopt(std::unique_ptr<Service> service, void (*clearSlot)()) {
    All().push_back({std::move(service), clearSlot});
}

std::vector<Service::Owned>& Service::All() {
    // Never freed, so it stays usable during static destruction.
    static auto* all = new std::vector<Owned>;
    return *all;
}

} // namespace engine
