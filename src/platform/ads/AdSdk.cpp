/*
 * Supplies the plain parts behind the SDK interface: building a request, turning content ratings
 * into text and back, and picking the network the game talks to. That choice is one atomic
 * pointer, so it can be swapped on one thread while another reads it.
 */
#include "platform/ads/AdSdk.h"

#include <atomic>

#include "platform/ads/LocalAdNetwork.h"

namespace engine {
namespace {
std::atomic<AdSdk*> gInstalled{nullptr};
}

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
    extras_[key] = value;
    return *this;
}

AdRequest AdRequest::Builder::Build() const {
    AdRequest r;
    r.extras_ = extras_;
    return r;
}

const char* AdContentRatingName(AdContentRating rating) {
    switch (rating) {
        case AdContentRating::G: return "G";
        case AdContentRating::PG: return "PG";
        case AdContentRating::T: return "T";
        case AdContentRating::MA: return "MA";
    }
    return "G";
}

// The match is exact, so "pg" fails, and on failure out keeps the value it had.
bool ParseAdContentRating(const std::string& text, AdContentRating& out) {
    for (AdContentRating r : {AdContentRating::G, AdContentRating::PG, AdContentRating::T, AdContentRating::MA})
        if (text == AdContentRatingName(r)) {
            out = r;
            return true;
        }
    return false;
}

AdSdk& AdNetwork() {
    AdSdk* installed = gInstalled.load();
    return installed ? *installed : LocalAdNetwork::Default();
}

void SetAdNetwork(AdSdk* network) { gInstalled.store(network); }

}  // namespace engine
