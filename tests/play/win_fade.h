#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "drive/driver.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/world/particle_system.h"
#include "engine/world/sprite_renderer.h"
#include "ui/bars/top_panel_view.h"
#include "views/level/win/congratulations_view.h"
#include "views/level/win/gameplay_win_view.h"

/// Leaves a won level's screen by `leave` and follows it frame by frame until it has gone. From the first frame on
/// which it fades above the screen that comes, its rays and its confetti, haze and all, stand in front of the menu's
/// bars and fade with its ground, and `behind`, where it shows, stands behind the confetti. Once the screen has gone
/// the confetti is put away, back in the world at its own orders and whole.
inline void ExpectTheWinsShowToFadeWithIt(Drive::Driver& driver, const std::function<void()>& leave,
                                          const std::function<Engine::Handle<Engine::Node>()>& behind = {}) {
    using namespace Code;
    using namespace Engine;
    const Handle<GameplayWinView> win = Node::World().GetInChildren<GameplayWinView>();
    const Handle<CongratulationsView> confetti = Node::World().GetInChildren<CongratulationsView>();
    const Handle<TopPanelView> bar = Node::World().GetInChildren<TopPanelView>();
    ASSERT_TRUE(win && confetti && bar);
    ASSERT_TRUE(confetti->Self().ActiveInHierarchy()) << "the win shows its confetti";
    struct Piece {
        Handle<Drawable> Shown;
        DrawOrder InWorld;
        float Alpha;
    };
    std::vector<Piece> pieces;
    for (const Handle<ParticleSystem>& system : confetti->Self().GetAllInChildren<ParticleSystem>())
        pieces.push_back({system, system->Order(), system->Alpha});
    for (const Handle<SpriteRenderer>& cloud : confetti->Self().GetAllInChildren<SpriteRenderer>()) {
        if (cloud->Self().ActiveInHierarchy()) pieces.push_back({cloud, cloud->Order(), cloud->Alpha()});
    }
    const auto alphaOf = [](const Piece& piece) {
        if (const auto system = piece.Shown.As<ParticleSystem>()) return system->Alpha;
        return piece.Shown.As<SpriteRenderer>()->Alpha() / piece.Alpha;
    };
    const Handle<Node> rays = win->Self().Find("Sunburst");
    const Node& ground = win->Self().Child(0);

    leave();
    int fading = 0, framesBehind = 0;
    for (int frame = 0; frame < 240 && win->IsEnabled(); ++frame) {
        if (Canvas::Above(win->Self())->PlacedOrder().Layer == DrawLayer::Overlay) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            ++fading;
            const DrawOrder bars = Canvas::Above(bar->Self())->PlacedOrder();
            const float shown = CanvasWalk::GroupAlpha(ground);
            EXPECT_GT(Canvas::Above(*rays)->PlacedOrder(), bars) << "the rays";
            if (shown > 0.02f) EXPECT_TRUE(confetti->Self().ActiveInHierarchy()) << "the confetti at " << shown;
            const Handle<Node> held = behind ? behind() : Handle<Node>();
            const bool holds = held && held->ActiveInHierarchy();
            framesBehind += holds;
            for (const Piece& piece : pieces) {
                if (!confetti->Self().ActiveInHierarchy()) break;
                EXPECT_GT(piece.Shown->Order(), bars) << piece.Shown->Self().Name;
                EXPECT_NEAR(alphaOf(piece), shown, 0.04f) << piece.Shown->Self().Name;
                if (holds) EXPECT_LT(Canvas::Above(*held)->PlacedOrder(), piece.Shown->Order()) << "the held picture";
            }
        }
        driver.Wait(1.0 / 60);
    }
    EXPECT_GT(fading, 10) << "the screen did not fade above the menu";
    if (behind) EXPECT_GT(framesBehind, 0) << "the held picture did not show as it faded";
    driver.Wait(0.5);
    EXPECT_FALSE(win->IsEnabled());
    EXPECT_FALSE(confetti->Self().ActiveInHierarchy());
    for (const Piece& piece : pieces) {
        EXPECT_EQ(piece.Shown->Order().Layer, DrawLayer::World) << piece.Shown->Self().Name;
        EXPECT_EQ(piece.Shown->SortingOrder, piece.InWorld.Order) << piece.Shown->Self().Name;
        EXPECT_FLOAT_EQ(alphaOf(piece), 1) << piece.Shown->Self().Name;
    }
}

/// Follows the screen frame by frame for that long and counts the frames on which the window shows nothing but one
/// colour: the ground that one screen fades into and the next comes out of. A cut has none.
inline int FramesOnTheGround(Drive::Driver& driver, double seconds) {
    int flat = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        driver.Wait(1.0 / 60);
        const Engine::TexturePtr picture = driver.Photograph();
        const Engine::Color first = picture->GetPixel(0, 0);
        bool same = true;
        for (int row = 0; row <= 12 && same; ++row) {
            for (int column = 0; column <= 6 && same; ++column) {
                const Engine::Color color =
                    picture->GetPixel((picture->Width() - 1) * column / 6, (picture->Height() - 1) * row / 12);
                same = std::abs(color.R - first.R) + std::abs(color.G - first.G) + std::abs(color.B - first.B) < 0.06f;
            }
        }
        flat += same;
    }
    return flat;
}

/// The seconds of game time until `done`, or more than `patience` if it never is.
inline double SecondsUntil(Drive::Driver& driver, const std::function<bool()>& done, double patience = 20) {
    const float start = Engine::Time::UnscaledNow();
    if (!driver.WaitUntil(done, patience)) return patience + 1;
    return Engine::Time::UnscaledNow() - start;
}
