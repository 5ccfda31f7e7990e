#include "views/events/currency_level_end_widget.h"

#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float StartPosition = -120;
constexpr float TargetPosition = 0;
constexpr float CountsPerSecond = 10;
/// A card's lip below a face a touch tall.
constexpr float BadgeHeight = Theme::TouchSize + Theme::Lip;

}  // namespace

REGISTER_TEMPLATE(CurrencyLevelEndWidget);

void CurrencyLevelEndWidget::Build() {
    const auto badge = Kit::CardButton(Kit::Place(this).Size(320, BadgeHeight), "Badge").Size(320, BadgeHeight);
    badge->OnClick.Connect(this, OnClick);
    _parent = badge;
    _canvasGroup = badge.With<CanvasGroup>();
    _canvasGroup->Alpha = 0;
    _outline = Kit::Outline(badge, Theme::Gold);
    _icon = Kit::Icon(badge, {}, 84).Left(24);
    _amountText = Kit::Text(badge).FillWidth(116, 24);
}

void CurrencyLevelEndWidget::SetData(int amount, const EndWidgetData& data) {
    _amount = amount;
    _amountText->Color = _outline->Color = _icon->Color = data.Color;
    _icon->Sprite = data.Icon;
}

Promise<> CurrencyLevelEndWidget::Animate(int from, int to) {
    _canvasGroup->Alpha = 0;
    _parent->SetAnchoredY(StartPosition).SetLocalScale(1);
    _amountText->SetText("+0");
    return Tweens::Sequence(this)
        .Append(Tweens::AnchorMoveY(_parent, TargetPosition, 0.6f))
        .Join(Tweens::Fade(_canvasGroup, 1, 0.6f))
        .Append(CountUp(from, to, to / CountsPerSecond, "+ {0}"));
}

Promise<> CurrencyLevelEndWidget::AnimateAdditional(int addAmount) {
    return CountUp(_amount, _amount + addAmount, addAmount / CountsPerSecond, "+{0}").AppendInterval(0.5f);
}

Tween CurrencyLevelEndWidget::CountUp(int from, int to, float duration, const char* format) {
    const auto show = [this, format](int count) { _amountText->SetText(Format(format, count)); };
    const Tween sequence = Tweens::Sequence(this);
    // Nothing to count shows the amount as it stands, in the count's own words, where there is one, and the badge only
    // punches: a badge that won nothing keeps reading +0.
    if (duration > 0) {
        sequence.Append(Tweens::Count(this, from, to, duration, show).SetEase(Ease::Linear));
    } else if (to > 0) {
        show(to);
    }
    return sequence.Append(Tweens::PunchScale(_parent, 0.3f, 0.6f, 0));
}

}  // namespace Code
