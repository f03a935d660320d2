#pragma once

#include <string>

#include "core/host/host.h"

class App;

/// The game's only link to its host, in both directions.
namespace bridge {

/// The start-up hook: creates the `App`, in place of any earlier one, and sends its requests and its analytics to
/// `host`. The `App` lives until the engine ends, and the host must live as long.
App& startUp(Host& host);

// The native methods. They may be called on any thread: each does its work on the engine's, in call order.
void addCSV(int type, std::string text);
void addCSV2(int type, std::string text);
void addCSV3(int type, std::string text);
void addCSV4(int type, std::string text);
void onRewarded();
void setVideoLoaded(bool loaded);
void setGoogleSignIn2(bool signedIn);
void setNotificationCoins(int coins);
void setTagline(std::string text);

}  // namespace bridge
