#pragma once

#include <optional>

#include "ui/kit/layers.h"
#include "ui/kit/theme.h"
#include "ui/windows/ui_window.h"

namespace Code {

class CardsScrollWinView;
class CoinsBarView;
class CongratulationsView;
class OffersContainerView;
class StoryAnimationView;
class WinScreenButtonsView;
class WinScreenEventButtonsContainer;
class WinScreenRewardsPanelView;
class WidthLimit;
struct GradientColors;

/// The screen of a won level, around the picture that the camera shows. It is open, but empty, during play.
class GameplayWinView : public UiWindow {
public:
    /// The least room below the buttons.
    static constexpr float MinOffset = 180;
    static constexpr int Order = Layers::Level + 50;
    /// The win's confetti as the screen fades away above the menu: in front of its grounds and the picture that a Lines
    /// win holds on it, behind all else on it. The copy of an arrow win's picture flies to its place in front of the
    /// coins that the menu sets flying, and the confetti stays behind both: in front of the copy it would cover those
    /// coins too.
    static constexpr int ConfettiAboveMenu = Order - 1;

    Event<> OnSpeedUpClick;

    Handle<Code::CardsScrollWinView> CardsScrollWinView;
    Handle<Code::WinScreenRewardsPanelView> WinScreenRewardsPanelView;
    Handle<Code::WinScreenButtonsView> WinScreenButtonsView;
    Handle<Code::StoryAnimationView> StoryAnimationView;
    /// Where the level's bar had it, so that the balance stays in view when the bars leave.
    Handle<Code::CoinsBarView> CoinsBarView;
    Handle<OffersContainerView> WinScreenOffersParent;
    Handle<WinScreenEventButtonsContainer> WinScreenEventButtons;
    /// Fills the screen.
    Handle<Node> SpawnContainer;

    void Build();
    /// How far below the screen's top its headline ends, with the line under it when that shows: a bubble that drops
    /// in on this screen stands there, clear of the balance in the row above.
    float HeadlineFoot() const;

    void Reset();
    void ResetFade();
    void SetActiveSpeedUpButton(bool isActive);
    void ToggleWinPanel(bool isShown);
    /// Covers the screen and stops touches, while the level is taken down underneath.
    void ToggleWinAnimPanels(bool isShown);
    /// Where the screen covers the level's own picture, as above the menu, a copy of it stands on the grounds in its
    /// place, `place` being in the space of `SpawnContainer`; `Reset` takes it away.
    void HoldPicture(const Sprite& sprite, Rect place);
    void ToggleOffersPanel(bool isShown);
    void SetBannerOffset(float bannerOffset);
    void SetupBotPanelOffset(bool twoButtonsActive, bool scrollWithDotsActive);

    /// A story's headline stands between the balance and the framed picture, which lies higher than a won picture.
    void StandHeadlineOverFrame(bool overFrame);
    void ToggleCongratsText(bool isShown);
    void AnimateCongratsText();
    void ShowCalendarText(std::string_view date);
    void ShowEventText();

    /// The backgrounds lie behind the picture. Show them once the wave's blocks are gone.
    static constexpr float SunburstFade = 0.5f;
    void ShowSunburst();
    void ShowStoryBg();
    void ShowCustomBg(const Sprite& sprite, const GradientColors& colors, Color patternColor, float rotation);

    /// For the rewards, the cards and both columns.
    void SetAnimationSpeeds(float speed);
    /// The word that a tap hurries the screen goes: it fades on that tap, and leaves at once for the buttons.
    void HideSpeedUpHint(bool atOnce = false);
    Promise<> AnimateOffers();
    /// How long the screen takes to fade away above the menu, and how soon in that time what stands on its grounds has
    /// left: the grounds cover the menu until then, so that no word of one screen shows through the other's.
    static constexpr float HideDuration = 0.5f;
    static constexpr float WordsLeave = 0.2f;
    Promise<> HideWinAnimation();
    /// The confetti stays in front of the menu as the screen fades, and fades with its grounds.
    static void FadeAboveMenu(CongratulationsView& confetti);
    /// The columns stand beside the picture, given in screen pixels, their rows about its middle, where the window
    /// leaves room for them there, spread out past the content's edges as far as a wide window lets them, and
    /// otherwise in one row under it, if the cards below leave room for that. Where neither has room they stay beside
    /// it, and the answer is the share of its size that the picture may keep, about its middle, to stand clear between
    /// them: 1 where it need not shrink.
    [[nodiscard]] float KeepColumnsOffPicture(Rect picture);
    /// Something that stands under the headline, given on the screen in its pixels, as the bubble of praise does: the
    /// columns keep clear of it too, until the next win.
    void KeepColumnsOff(Rect above) { _above = above; }
    /// The room on the screen, in its pixels, that the won picture keeps to under something that stands below the
    /// headline, as the bubble of praise does: from a gap under that down to a gap above the cards at rest.
    Rect RoomUnder(Rect above);
    /// A story's frame rests clear above the cards at rest under it, which stand higher over each row of rewards that
    /// their card lists: smaller about its middle where they would reach it. For the frame as it is set up to fall in.
    void RestStoryFrameAboveCards();
    /// The clear room, in canvas units, that a picture keeps from the columns beside it, their countdowns included:
    /// the margin that they keep from the screen's edges.
    static constexpr float PictureClearance = Theme::Margin;
    /// How wide, in screen pixels, a picture in the middle of the screen may be to keep `PictureClearance` from the
    /// columns beside it, spread as far apart as the window lets them, and with room for an offer's countdown where
    /// there are offers or `offersToCome` says that they will come.
    float RoomBetweenColumns(bool offersToCome = false);
    /// The picture camera's size, widened where need be so that a picture that wide in the world keeps to the room
    /// between the columns, as long as either holds a widget or `widgetsToCome` says that one will; room for an
    /// offer's countdown is kept only where there are offers or `offersToCome` says that they will come.
    float CameraSizeClearOfColumns(float size, float pictureWidth, bool widgetsToCome = false,
                                   bool offersToCome = false);
    /// How long the headline takes to come in. The confetti flies behind it, and only once it stands whole, so that
    /// nothing shows through its letters as they come.
    static constexpr float HeadlineFadeIn = 0.3f;

private:
    /// The fraction of the screen's height at which the columns stand beside the picture that the camera places.
    static constexpr float ColumnsLevel = 0.59f;

    void BuildBackgrounds(Kit::Box parent);
    void BuildSideColumns(Kit::Box parent);
    void BuildLowerPart(Kit::Box parent);
    void StandColumnsBesidePicture(bool offersToCome = false);
    /// How far, in canvas units, the widest countdown under the offers reaches past their sides; none without offers,
    /// unless `offersToCome`.
    float Overhang(bool offersToCome = false) const;
    /// How far a column with its countdowns reaches across the screen, in its pixels.
    Rect Reach(const Node& column) const;
    Rect Reach(const Node& column, float overhang) const;
    /// Lets the columns stand that far apart, as far as the window has room for.
    void SpreadColumns(float width);
    /// Their rows, in pairs across, stand about that height on the screen, or lower where they would reach up beside
    /// what stands under the headline.
    void StandRowsAbout(float middle, bool underAbove);
    void Awake() override;
    void ShowCustomText(std::string_view text);

    Handle<CanvasGroup> _canvasGroup;
    Handle<Node> _winPanel;
    Handle<Node> _bottPart;
    Handle<Node> _bottPanel;
    Handle<Node> _headline;
    Handle<CanvasGroup> _headlineGroup;
    Handle<CanvasGroup> _onGround;
    Handle<Label> _congratText;
    Handle<Label> _customWinText;
    Handle<CanvasGroup> _offersCanvasGroup;
    Handle<Node> _columnsLine;
    Handle<WidthLimit> _columnsSpread;
    std::optional<Rect> _above;
    Handle<CanvasGroup> _sunburst;
    Handle<CanvasGroup> _customBg;
    Handle<Image> _bgGradient;
    Handle<Image> _bgPattern;
    /// Among the world's sprites, the grounds stand behind the level's picture. Above the menu, where all but the
    /// world is drawn over it, they stand just under the screen's own order, so that they fade away with it.
    static constexpr int BehindThePicture = -100;
    /// The picture held in place of a Lines level's own, shown only as the screen fades, behind the confetti.
    static constexpr int HeldPictureAboveMenu = ConfettiAboveMenu - 1;
    static constexpr int GroundsAboveMenu = HeldPictureAboveMenu - 1;
    Handle<Image> _whiteBg;
    /// The grounds behind the picture, and the plain ground that stands in for them as the screen fades away.
    Handle<Canvas> _backgroundsLayer;
    Handle<Canvas> _whiteBgLayer;
    Handle<Image> _heldPicture;
    Handle<Node> _blocker;
    Handle<Button> _speedUpButton;
    Handle<CanvasGroup> _speedUpHint;
    Tween _speedUpHintFade;
    /// Owns the fades that `Reset` undoes.
    Lifetime _fades;
};

}  // namespace Code
