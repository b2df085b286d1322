#include "platform/ads/AdSdk.h"

#include <atomic>

#include "platform/ads/LocalAdNetwork.h"

namespace engine {
namespace {
std::atomic<AdSdk*> gInstalled{nullptr};
}

AdRequest::Builder& AdRequest::Builder::AddExtra(const std::string& key, const std::string& value) {
    // A repeated key keeps its last value.
    extras_[key] = value;
    return *this;
}

AdRequest AdRequest::Builder::Build() const {
    AdRequest r;
    r.extras_ = extras_;
    return r;
}

AdSdk& AdNetwork() {
    AdSdk* installed = gInstalled.load();
    return installed ? *installed : LocalAdNetwork::Default();
}

void SetAdNetwork(AdSdk* network) { gInstalled.store(network); }

}  // namespace engine
