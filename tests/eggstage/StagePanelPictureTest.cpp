// The stage-end panel's picture, drawn by the real renderer after a stage played with real
// taps, against a reference made of that same frame: the picture check passes a frame whose
// pixels moved by a rounding, and fails the panel without its number.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "eggstage/BigEgg.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/headless/PlaytestScript.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/PictureCheck.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/store/KeyStore.h"
#include "state/GameComponents.h"
#include "state/StoredKeys.h"
#include "support/SavedStageKeys.h"
#include "support/TempAssets.h"

using namespace engine;

namespace {

struct StagePanelPicture : ::testing::Test {
    void SetUp() override {
        RegisterGameComponents();
        // Stage 12 with one egg left: its reveal ends the stage.
        store.SetInt(keys::NumeroFase, 12);
        store.SetInt(keys::LastLevelShowed, 12);
        store.SetString(keys::Gdpr, "0");
        WriteSavedStage(store, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        EngineOptions o;
        o.seed = 1;
        o.resources = &resources;
        o.store = &store;
        e = std::make_unique<Engine>(o);
        LocalAdNetwork::Default().SetFill(false);
        ASSERT_TRUE(e->LoadSceneNow("Gameplay"));
        Play("wait 1\ntap-until BigEgg NumeroFase 13 0.5 60\nwait 2.5\ntap BigEgg\nwait 3\n");
        ASSERT_TRUE(BigEgg::Find()->PanelVisible());
    }
    void Play(const std::string& text) {
        std::ostringstream out;
        PlaytestScript s(*e, 60, out);
        std::istringstream in(text);
        ASSERT_TRUE(s.Parse(in, "panel")) << s.Error();
        ASSERT_EQ(s.Run(), 0) << s.Error();
    }
    // The frame as the renderer draws it now.
    void Render() {
        ASSERT_TRUE(offscreen.Ok()) << offscreen.Error();
        offscreen.Render(*e);
    }
    Resources resources{Resources::DefaultRoots()};
    KeyStore store{":memory:"};
    std::unique_ptr<Engine> e;
    OffscreenRenderer offscreen;
    TempAssets folder;
};

TEST_F(StagePanelPicture, ARoundingPassesAndAMissingDigitFails) {
    const std::string refs = folder.Root() + "/refs", out = folder.Root() + "/out";
    std::string message;
    Render();
    ASSERT_TRUE(PictureCheck(refs, out, true).Check(offscreen.Surface(), "panel", message)) << message;
    ASSERT_TRUE(std::filesystem::exists(refs + "/panel.png"));
    const PictureCheck check(refs, out, false);
    EXPECT_TRUE(check.Check(offscreen.Surface(), "panel", message)) << message;

    // Every channel of every pixel one or two units off, as another compiler's blending may be.
    SDL_Surface* frame = offscreen.Surface();
    for (int y = 0; y < frame->h; ++y) {
        auto* row = static_cast<unsigned char*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
        for (int x = 0; x < frame->w * 4; ++x)
            if (x % 4 != 3) row[x] = static_cast<unsigned char>(row[x] < 128 ? row[x] + 1 + (x + y) % 2 : row[x] - 2);
    }
    EXPECT_TRUE(check.Check(frame, "panel", message)) << message;
    EXPECT_FALSE(std::filesystem::exists(out + "/panel.diff.png")) << "a pass leaves no pictures";

    // Each digit of "12" hidden in turn, as a panel drawn over its number would show it.
    for (const char* digit : {"StageNumber1", "StageNumber2"}) {
        SpriteRenderer* sprite = GameObject::Find(digit)->GetComponent<SpriteRenderer>();
        ASSERT_EQ(sprite->sortingLayerName, "LabelsStage") << digit;
        sprite->sortingLayerName = "Default";
        Render();
        EXPECT_FALSE(check.Check(offscreen.Surface(), "panel", message)) << digit << " hidden, and the check passed";
        EXPECT_NE(message.find(out + "/panel.diff.png"), std::string::npos) << message;
        EXPECT_TRUE(std::filesystem::exists(out + "/panel.diff.png"));
        EXPECT_TRUE(std::filesystem::exists(out + "/panel.new.png"));
        sprite->sortingLayerName = "LabelsStage";
    }
    Render();
    EXPECT_TRUE(check.Check(offscreen.Surface(), "panel", message)) << message;
}

}  // namespace
