#pragma once

#include <string>

/// The pages whose addresses are settings in "config.json". An address without a scheme names a file of the game.
/// An empty one opens nothing, and the log says why.
namespace web_pages {

/// Empty while the game has no store page.
std::string getStoreAddress();
void openStore();
void openPrivacyPolicy();

}  // namespace web_pages
