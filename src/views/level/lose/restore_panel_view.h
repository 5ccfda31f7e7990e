#pragma once

#include "views/level/lose/lose_panel.h"

namespace Code {

class AdButton;
enum class RestoreHeartType;

enum class ViewState { OnlyAd, OnlyPrice, Both };

/// Offers the way back into a lost level: for an ad or a ticket, or for a price. Or the player gives up.
class RestorePanelView : public LosePanel {
public:
    Event<RestoreHeartType> OnHeartRestore;
    Event<> OnRestart;

    Handle<Kit::PushButton> ADButton;
    /// The picture and its description. A message that replaces them goes into `SpawnParentRect`.
    Handle<Node> DisableGo;
    Handle<Node> SpawnParentRect;

    /// Also brings the panel's own title, picture and way out back.
    virtual void SetButtonStates(bool priceActive, bool adActive);
    /// The way out says what the panel that asks after it will do: start the level again, or go back to the menu.
    void SetGiveUpGoesHome(bool goesHome);
    /// A lava run rides on the level: the description says that only playing on keeps the player in it.
    void SetRunAtStake(bool atStake);
    /// A message in `SpawnParentRect` takes the place of the picture and its description, with a title and a way out
    /// of its own.
    void ShowMessage(std::string_view titleTerm, std::string_view giveUpTerm);
    /// The way out now gives up more than the level: like a price, it waits for a moment with no finger coming down, so
    /// that the taps of a run that went on past the warning never go through it.
    void HoldWayOut();
    void SetPrice(std::string_view priceLabel);
    /// A price the player cannot pay greys; its tap opens the bank.
    void SetPricePayable(bool payable);
    void SetAdIcon(bool isTicket);
    void SetAdsButtonActive(bool isActive);
    /// From the air between the picture and its description first, then from the picture's disc.
    float Shorten(float by) override;

protected:
    struct Look {
        const char* TitleTerm;
        const char* DescriptionTerm;
        const char* Picture;
        Color Disc;
        /// How far left of the panel's middle the picture stands, so that it and what stands beside it are
        /// centred together.
        float ShiftLeft = 0;
        /// The picture's disc across.
        float HeroSize = 350;
        /// From the top of the picture to the foot of the description.
        float Height = 500;
        /// What stands between the picture's disc and the description, such as a strip put `OnDescription`, keeps
        /// this much room when the panel gives up height.
        float UnderHero = 0;
    };

    void BuildRestorePanel(const Look& look);
    /// How far above the foot of `DisableGo` something set on the description stands: it rises with the description
    /// as the panel shortens.
    float OnDescription() const;

    void Awake() override;

    Handle<Node> _hero;
    Handle<Label> _description;
    Handle<Kit::PushButton> _priceButton;
    ViewState _currentViewState = ViewState::Both;
    /// Between the ad caption and the ticket that pays instead of the ad.
    std::string_view _ticketGap = " ";
    /// A lone ad button says more than one beside a price does.
    bool _hasOnlyAdCaption = true;

private:
    void Translate();
    std::string AdCaption() const;

    std::string _titleTerm;
    std::string _descriptionTerm;
    std::string _giveUpTerm;
    Handle<AdButton> _adButton;
    Handle<Kit::PushButton> _restartButton;
    bool _isTicket = false;
    float _heroSize = 0;
    float _height = 0;
    float _underHero = 0;
};

}  // namespace Code
