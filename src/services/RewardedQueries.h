#pragma once
// The reward video's queries as the offers read them: the facade passes a failing query on
// (only its state-changing operations swallow failures), and for an offer a failure reads as
// no video.
#include "services/AdsController.h"

namespace RewardedQueries {

inline bool VideoLoaded() {
    try {
        return AdsController::RewardedIsLoaded();
    } catch (...) {
        return false;
    }
}

inline bool VideoFinished() {
    try {
        return AdsController::RewardedVideoFinished();
    } catch (...) {
        return false;
    }
}

}  // namespace RewardedQueries
