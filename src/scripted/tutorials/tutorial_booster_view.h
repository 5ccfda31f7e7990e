#pragma once

#include <optional>

#include "ui/windows/ui_window.h"

namespace Code {

/// How a new booster's picture pops in: it waits, swells to `PunchScale`, and settles.
struct BoosterPopIn {
    float RewardScaleDelay = 0;
    float PunchScale = 0;
    float PunchScaleDuration = 0;
    float DefaultScaleDuration = 0;
};

/// Presents a new booster. Once it is claimed the window fades, and its picture flies to the booster bar.
class TutorialBoosterView : public UiWindow {
public:
    /// The scale that the booster's picture flies down to the bar at.
    static constexpr float FlightScale = 0.545f;
    /// As the picture lands, its count fades away over this long where the button's own is to come in after it.
    static constexpr float CountHandover = 0.12f;

    Event<> OnClaim;

    void Build();
    void Setup(const Sprite& sprite, std::string_view titleTerm, std::string_view descriptionTerm,
               std::string_view claimTerm, const BoosterPopIn& popIn);
    /// How many of the booster the player holds, the lesson's gift among them, which the picture shows from its pop-in
    /// to its button; none says nothing.
    void SetAmount(int amount);
    Promise<> ShowView();
    Promise<> FadeView();
    /// The target is in canvas units, from the bottom left corner. `landed` runs once the picture covers it. Given
    /// where the button's count stands, in the same units, the picture's count glides there on the way and fades as
    /// the picture lands, while the button's own takes over in its place.
    Promise<> FlyBoosterReward(Vector2 target, float scaleAmount, Action<> landed = {},
                               std::optional<Rect> count = std::nullopt);
    Promise<> HideView();
    /// Once the picture has landed, the cover goes, the lesson's own taking its place, and the picture stays on the
    /// button while `lightOpens` says that the lesson's light is opening on it: the button's own picture, dim under the
    /// cover until then, takes its place only once it shows as bright. Where no light opens it goes a frame later.
    void Leave(Function<bool()> lightOpens);
    void ToggleReward(bool isShown) { _rewardRect->SetActive(isShown); }
    /// The booster's picture, which pops in and flies to the button.
    const Node& Picture() const { return *_rewardRect; }
    /// The count that the picture carries, and whether it shows now.
    const Node& Count() const;
    bool CountShows() const;
    /// Lifts the window above the tutorial overlay.
    void OverrideCanvas(bool isLifted);

private:
    void Awake() override;
    void Gone();

    Handle<Image> _bg;
    Handle<Node> _panelRectTransform;
    Handle<Node> _raysTransform;
    /// The white disc behind the booster, which pops in with it rather than stand empty before it.
    Handle<Node> _disc;
    Handle<Node> _rewardRectParent;
    Handle<Node> _rewardRect;
    Handle<Image> _rewardIcon;
    Handle<Kit::Plate> _amount;
    Handle<CanvasGroup> _amountFade;
    /// All but the picture; it shrinks and fades away.
    Handle<CanvasGroup> _fadeCanvas;
    Handle<Label> _titleText;
    Handle<Label> _descriptionText;
    Handle<Kit::PushButton> _claimButton;
    BoosterPopIn _popIn;
    Tween _raysTween;
    /// The words' fade in; the window's fade away, or a new show, cuts it short.
    Tween _wordsTween;
    Tween _leaving;
};

}  // namespace Code
