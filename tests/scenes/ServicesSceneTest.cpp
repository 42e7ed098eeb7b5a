/*
 * Launches the privacy helper once for each time zone, with the zone given through the TZ
 * variable, and compares its answer on consent with the table.
 */
#include "scenes/ServicesScene.h"
#include "engine/core/Object.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "support/ScopedVariable.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class ServicesSceneTest : public ServicesTest {};

TEST_F(ServicesSceneTest, ConsentIsAskedAllOverTheEuropeanEconomicAreaAndNowhereElse) {
    // The names cover more than plain cities: a posix/ prefix, old aliases such as Eire, and a
    // bare rule string that names no place. Belonging to a member state is not enough, so
    // Europe/Oslo is asked but Arctic/Longyearbyen is not, and America/Guadeloupe is but
    // America/St_Barthelemy is not.
    const std::vector<std::pair<const char*, bool>> zones = {
        {"Europe/Paris", true},
        {"Europe/Oslo", true},
        {"Europe/Vaduz", true},
        {"Europe/Mariehamn", true},
        {"posix/Europe/Berlin", true},
        {"Atlantic/Azores", true},
        {"Atlantic/Madeira", true},
        {"Atlantic/Canary", true},
        {"Africa/Ceuta", true},
        {"America/Guadeloupe", true},
        {"America/Martinique", true},
        {"America/Cayenne", true},
        {"America/Marigot", true},
        {"Indian/Reunion", true},
        {"Indian/Mayotte", true},
        {"Asia/Nicosia", true},
        {"Asia/Famagusta", true},
        {"Atlantic/Reykjavik", true},
        {"Atlantic/Jan_Mayen", true},
        {"CET", true},
        {"EET", true},
        {"MET", true},
        {"WET", true},
        {"CET-1CEST,M3.5.0,M10.5.0/3", true},
        {"Eire", true},
        {"Iceland", true},
        {"Poland", true},
        {"Portugal", true},
        {"Etc/UTC", false},
        {"America/New_York", false},
        {"EST5EDT", false},
        {"Asia/Tokyo", false},
        {"Africa/Freetown", false},
        {"America/Metlakatla", false},
        {"Africa/Casablanca", false},
        {"Atlantic/Faroe", false},
        {"Arctic/Longyearbyen", false},
        {"America/Nuuk", false},
        {"America/St_Barthelemy", false},
        {"America/Miquelon", false},
        {"America/Curacao", false},
        {"Indian/Kerguelen", false},
        {"Pacific/Tahiti", false},
        {"Atlantic/St_Helena", false},
    };
    for (const auto& [zone, asked] : zones) {
        // Each zone gets a new start, and the variable is set before Launch creates the helper, so
        // that no answer comes from the zone before.
        Restart();
        const ScopedVariable variable("TZ", zone);
        Launch([] { Object::Create("Privacy").Add<cPrivacyHelper>().m_EUZoneStrings = ConsentZones(); });
        EXPECT_EQ(cPrivacyHelper::GetConsentRequired(), asked) << zone;
    }
}

} // namespace
