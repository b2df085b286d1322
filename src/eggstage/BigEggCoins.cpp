// The coins of the big egg: the routine that pays a revealed creature's coins one after
// another, and the four-digit coin counter.
#include <string>

#include "creature/StageNumbers.h"
#include "eggstage/BigEgg.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/store/Prefs.h"
#include "state/StoredKeys.h"

using namespace engine;

void BigEgg::CreateCoins() { StartCoroutine(CoinRoutine()); }

Coroutine BigEgg::CoinRoutine() {
    if (qtdeCoinsEgg <= 0) co_return;  // nothing to pay, so nothing to wait for
    const Prefab* coin = LoadPrefab("Prefabs/Coin");
    if (!coin) {
        // No coin could ever arrive to free the taps again: pay nothing and block nothing.
        Log::Error("BigEgg: no coin template \"Prefabs/Coin\"; no coins paid");
        co_return;
    }
    playingCoin = true;
    for (int i = 0; static_cast<float>(i) < qtdeCoinsEgg; ++i) {
        Instantiate(coin);
        co_await WaitForSeconds{0.25f};
    }
}

void BigEgg::RefreshCoinsCounter() {
    int total = Prefs::GetInt(keys::TotalCoins);
    qtdeCoinsTotal = static_cast<float>(total);
    StageNumbers::ShowNumber(coinNumbers, total);
}
