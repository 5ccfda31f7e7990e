#pragma once

#include "engine/tween/tween.h"
#include "foundation/injection/service.h"

namespace Code {

class AssetProvider;
class ConfigsProvider;
class LevelContext;
class LevelUtilsProvider;
class SceneObjectContainer;
class TextPopupView;
struct LevelStartData;
struct MotivationTermData;

/// Quotes a hard level's win rate in a bubble: before it, as a warning, and after it, as praise.
class MotivationController : public Service {
public:
    /// As the bubble begins to close, and as a start bubble still to come is called off, so that whoever waits for it
    /// goes on.
    Event<> OnPopupClosed;
    /// As a win's bubble begins to come in, with the place on the screen, in its pixels, where it stands at its size.
    Event<Rect> OnWinBubbleShows;

    bool CanShowStartMotivation(const LevelStartData& data, float& winRate) const;
    /// This one closes by itself. Until it is on screen, closing calls it off.
    Promise<> ShowStartMotivation(float winRate);
    Promise<> ShowWinMotivation(bool wasCompleted);
    void CloseMotivation();
    /// Closes it within that many seconds, in step with a screen that leaves as fast.
    void CloseMotivation(float fadeSeconds);

private:
    /// Whether the running level is hard enough, and the percentage to quote.
    bool IsValidWinRate(float& winRate) const;
    /// Whether the level's difficulty can be estimated from its arrows alone.
    bool IsValid() const;
    /// Comes to nothing if `owner` is gone before the bubble is loaded.
    Promise<> ShowMotivation(float winRate, List<MotivationTermData> terms, bool isStart, Owner owner);
    void StartCloseDelay();

    LevelUtilsProvider& _levels = Inject();
    ConfigsProvider& _configs = Inject();
    SceneObjectContainer& _scene = Inject();
    AssetProvider& _assets = Inject();
    LevelContext& _level = Inject();

    Handle<TextPopupView> _textPopupView;
    Tween _closeTween;
    /// From asking for the start bubble, or the win's, until it closes.
    Lifetime _startShow;
    Lifetime _winShow;
    /// A start bubble asked for and not yet on screen.
    bool _startPending = false;
};

}  // namespace Code
