#pragma once

#include <string>
#include <vector>

/// The app object, consent, analytics, adverts, remote data, reminders and ratings.
void BuildServices();
/// Where the player is asked for consent: the European Economic Area, as fragments of time zones' names.
const std::vector<std::string>& ConsentZones();
/// Privacy, video loading, free gems, the maker's message, rate-me and the question about reminders.
void BuildServicePages();
/// What the device shows over the game: alerts, the advert, the share sheet and notices.
void BuildDeviceOverlays();
