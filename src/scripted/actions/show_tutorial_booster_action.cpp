#include "content/configs/booster_type.h"
#include "scripted/actions/tutorial_action.h"
#include "scripted/register_kind.h"
#include "scripted/tutorials/tutorial_booster_view.h"
#include "scripted/tutorials/tutorial_view.h"
#include "states/level/boosters/boosters_controller.h"
#include "ui/settings/exit_view_mediator.h"
#include "views/level/boosters/boosters_view.h"

namespace Code::Scripted {

/// Presents a booster, and unlocks its button once the player has claimed it.
struct ShowTutorialBooster : IScriptableActionData, BoosterPopIn {
    bool IsLogged = false;
    Code::BoosterType BoosterType{};
    std::string TitleTerm;
    std::string DescriptionTerm;
    std::string ClaimTerm;

    bool LogEvent() const override { return IsLogged; }

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        visit("LogEvent, BoosterType, TitleTerm, DescriptionTerm, ClaimTerm", IsLogged, BoosterType, TitleTerm,
              DescriptionTerm, ClaimTerm);
        visit("RewardScaleDelay, PunchScale, PunchScaleDuration, DefaultScaleDuration", RewardScaleDelay, PunchScale,
              PunchScaleDuration, DefaultScaleDuration);
    }
};

class ShowTutorialBoosterViewAction : public TutorialAction<ShowTutorialBooster> {
    static constexpr float BoosterRewardScale = TutorialBoosterView::FlightScale;

    Promise<> Execute() override {
        const Sprite picture = _boosters.TryGetBoosterSprite(Data.BoosterType);
        const auto window = _scene.TryGetObject<TutorialBoosterView>();
        if (!picture || !window) co_return;

        _boosters.HoldForTutorialGift(Data.BoosterType);
        window->Setup(picture, Data.TitleTerm, Data.DescriptionTerm, Data.ClaimTerm, Data);
        // How many the player now has to use, the lesson's own among them: the count that the button shows once it
        // opens, so that the first number a new player reads of a booster is the one it keeps.
        window->SetAmount(_boosters.AmountOf(Data.BoosterType));
        window->Enable();
        window->OverrideCanvas(true);
        co_await window->ShowView();

        const Promise<> claimed = Promise<>::Pending();
        window->OnClaim.Connect(this, "claim", [claimed] { claimed.Resolve(); });
        // Claiming is the window's only way out, so the back key claims too, unless a popup stands over it.
        _backKey.OnBack.Connect(this, "claim", [claimed] {
            if (!ExitViewMediator::IsPopupActive() && claimed.IsPending()) claimed.Resolve();
        });
        co_await claimed;
        window->OnClaim.Disconnect(this, "claim");
        _backKey.OnBack.Disconnect(this, "claim");

        window->OverrideCanvas(false);
        const auto landed = [this] {
            _boosters.ShowTutorialGiftLanded(Data.BoosterType, TutorialBoosterView::CountHandover);
        };
        co_await Promises::All(
            {window->FadeView(), window->FlyBoosterReward(ButtonPlace(), BoosterRewardScale, landed, CountPlace())});
        _boosters.SetTutorialUnlocked(Data.BoosterType);
        // The lesson's next action opens its light on the button.
        const Handle<TutorialView> lesson = _scene.TryGetObject<TutorialView>();
        window->Leave([lesson] { return lesson && lesson->LightOpens(); });
    }

    Vector2 ButtonPlace() const {
        const auto bar = _scene.TryGetObject<BoostersView>();
        const Handle<Node> button = bar ? bar->TryGetBoosterTransform(Data.BoosterType) : nullptr;
        return button ? TutorialView::AreaOf(*button).Center() : Vector2(0, 0);
    }

    std::optional<Rect> CountPlace() const {
        const auto bar = _scene.TryGetObject<BoostersView>();
        const Handle<BoosterButtonView> button = bar ? bar->TryGetBoosterView(Data.BoosterType) : nullptr;
        if (!button) return std::nullopt;
        return TutorialView::AreaOf(button->CountBadge());
    }

    BoostersController& _boosters = Inject();
    ExitViewMediator& _backKey = Inject();
};
REGISTER_SCRIPTED_KIND(ShowTutorialBoosterViewAction);

}  // namespace Code::Scripted
