#pragma once

/// The app object, consent, analytics, adverts, remote data, reminders and ratings.
void BuildServices();
/// Privacy, video loading, free gems, the maker's message, rate-me and the question about reminders.
void BuildServicePages();
/// What the device shows over the game: alerts, the advert, the share sheet and notices.
void BuildDeviceOverlays();
