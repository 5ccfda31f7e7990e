/*
 * Builds and animates the pieces of the digging field: cells, their shadows, buried treasures, the
 * burst of bits and the counters of treasures found. A cell only reports its tap, passing itself
 * along, and leaves the digging to whoever listens. A treasure either plays its reveal and flies
 * to a target node or is put there at once, ending centred at the same size both ways. A counter's
 * owner sets Count and MaxCount first, then applies them with or without animation.
 */
#include "views/events/digging/digging_field_views.h"

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr Color GlowColor = Color::Hex(0xFFE58A);

}  // namespace

REGISTER_TEMPLATE(DiggingEventCellView);
REGISTER_TEMPLATE(DiggingCellShadowView);
REGISTER_TEMPLATE(DiggingTreasureView);
REGISTER_TEMPLATE(DiggingEventParticleView);
REGISTER_TEMPLATE(FoundTreasureView);

void DiggingEventCellView::Build() {
    const auto button = Kit::BareButton(Kit::Place(this).Size(140), "Cell").Fill();
    // While a found treasure flies to its row the field takes no digs; a tap on a cell then shakes it.
    button->ShakesWhileLocked = true;
    _image = Kit::Icon(button, {}, 140).Fill(2);
    button->OnClick.Connect(this, [this] { OnClick.Raise(this); });
}

void DiggingEventCellView::SetSprite(const Sprite& sprite) {
    _image->Sprite = sprite;
}

void DiggingCellShadowView::Build() {
    Kit::Rounded(Kit::Place(this).Size(150), CellShadowColor, 24).Fill();
}

void DiggingTreasureView::Build() {
    const auto place = Kit::Place(this).Size(140);
    // Each glow fills a group of its own, so the reveal resizes the group and the image follows,
    // while the fade works on the image.
    _glow = Kit::Glow(Kit::Group(place, "Glow").Size(0), 100, GlowColor).Fill();
    _glowRev = Kit::Rays(Kit::Group(place, "GlowRev").Size(0), 100, GlowColor.WithAlpha(0.6f)).Fill();
    _image = Kit::Icon(place, {}, 140).Fill();
    _image->PreserveAspect = true;
}

void DiggingTreasureView::SetSprite(const Sprite& sprite) {
    _image->Sprite = sprite;
}

// Brings both glows to the reveal's starting point: transparent, of no size and switched off.
void DiggingTreasureView::ResetGlows() {
    for (const Handle<Image>& glow : {_glow, _glowRev}) {
        glow->Color = GlowColor.WithAlpha(0);
        glow->Self().Parent()->SetSize({0, 0});
        glow->Self().Parent()->SetActive(false);
    }
}

// Lifts the treasure out of the field, shows it enlarged at the field's position, then lands it in
// the target, which swells and settles. The size is read at the start, and each stage is worked
// out from it or from the target's size at that moment.
Promise<> DiggingTreasureView::StartRevealAnimation(Handle<Node> target, Handle<Node> field, Action<> afterDelay,
                                                    float targetScale, float durationUp, float durationDown) {
    _seq.Kill();
    Node& self = Self();
    const Vector2 size = self.Size();
    const Vector2 grown = size * 1.6f;
    // The longer side is stretched less, so the glow stays near round. A 140 by 140 piece grows to
    // 224 by 224 with a glow of 336 by 336; a 280 by 140 piece grows to 448 by 224 and its glow is
    // again 336 by 336.
    const Vector2 glowSize = std::abs(grown.x - grown.y) < 0.001f ? grown * Vector2(1.5f, 1.5f)
                             : grown.x > grown.y                  ? grown * Vector2(0.75f, 1.5f)
                                                                  : grown * Vector2(1.5f, 0.75f);
    const Vector2 landed = target->Size() * AnimationSizeModifier;
    // A reveal killed midway never reaches its closing callback, so the glows are cleared here as
    // well.
    ResetGlows();
    const Handle<Node> glow = _glow->Self().Parent(), glowRev = _glowRev->Self().Parent();
    glow->SetActive(true);
    glowRev->SetActive(true);
    const Handle<Node> me = self;
    // Each Append opens a stage and the Joins after it run alongside. The caller's action runs
    // after the first half second, before the treasure changes parent; its position is put back so
    // that it doesn't jump. From then on it belongs to the target, which is why the flight can end
    // at anchored position zero.
    _seq = Tweens::Sequence(CurrentUse())
               .AppendInterval(0.5f)
               .AppendCallback([afterDelay, me, target] {
                   if (afterDelay) afterDelay();
                   const Vector2 at = me->Position();
                   me->SetParent(target, Keep::World);
                   me->SetPosition(at);
               })
               .Append(Tweens::Fade(_glow, 1, 0.55f))
               .Join(Tweens::Fade(_glowRev, 1, 0.4f))
               .Join(Tweens::Resize(glow, glowSize, 0.5f))
               .Join(Tweens::Resize(glowRev, glowSize, 0.4f))
               .Join(Tweens::Resize(me, grown, 0.4f))
               .Join(Tweens::Move(me, field->Position(), 0.4f))
               .Append(Tweens::Resize(me, size * 1.4f, 0.075f))
               .Join(Tweens::Fade(_glow, 0, 0.3f))
               .Join(Tweens::Fade(_glowRev, 0, 0.3f))
               .Join(Tweens::Resize(glow, {0, 0}, 0.3f))
               .Join(Tweens::Resize(glowRev, {0, 0}, 0.3f))
               .Append(Tweens::AnchorMove(me, {0, 0}, 0.5f))
               .Join(Tweens::Resize(me, landed * 0.8f, 0.5f))
               // Taken from a magnified field, it settles at its slot's own scale.
               .Join(Tweens::Scale(me, 1, 0.5f))
               .Append(Tweens::Resize(me, landed, 0.15f))
               .Join(Tweens::Scale(target, targetScale, durationUp))
               .Append(Tweens::Scale(target, 1, durationDown))
               .AppendCallback([this] { ResetGlows(); });
    return _seq;
}

// Puts the treasure where the reveal would land it. The anchor is set before the position, which
// is measured from it.
void DiggingTreasureView::SetToTargetFast(Handle<Node> target) {
    Self().SetParent(target, Keep::Local);
    Self().SetAnchor({0.5f, 0.5f}).SetSize(target->Size() * AnimationSizeModifier).SetAnchoredPosition({0, 0});
}

void DiggingEventParticleView::Build() {
    const auto place = Kit::Place(this).Size(140);
    for (int i = 0; i < 6; ++i) _bits.Add(Kit::Circle(place, 34, Color::Hex(0xC28A4B)).At(0, 0));
}

// Throws the bits outwards from the centre, shrinking and fading together. The promise is the
// sequence itself, so it resolves when they have all finished.
Promise<> DiggingEventParticleView::ShowParticle() {
    _tween.Kill();
    _tween = Tweens::Sequence(CurrentUse());
    for (int i = 0; i < _bits.Count(); ++i) {
        Node& bit = _bits[i]->Self();
        // The previous burst left the bits spread out, small and transparent, so each is restored
        // before it flies again.
        bit.SetAnchoredPosition({0, 0}).SetLocalScale(1);
        _bits[i]->Color = _bits[i]->Color.WithAlpha(1);
        // Each bit keeps to its own slice of the circle, shifted by up to 0.6 of a slice for a
        // random value between 0 and 1. With six bits a slice is 60 degrees, so bit 2 flies
        // somewhere from 120 to 156 degrees, and no two cross.
        const float angle =
            (static_cast<float>(i) + Random::Value() * 0.6f) * 6.2832f / static_cast<float>(_bits.Count());
        const Vector2 out = Vector2(std::cos(angle), std::sin(angle)) * (90.f + Random::Value() * 40.f);
        _tween.Join(Tweens::AnchorMove(bit, out, 0.45f).SetEase(Ease::OutQuad))
            .Join(Tweens::Scale(bit, 0.2f, 0.45f))
            .Join(Tweens::Fade(_bits[i], 0, 0.45f).SetEase(Ease::InQuad));
    }
    return _tween;
}

void FoundTreasureView::Build() {
    const auto place = Kit::Place(this).Size(180, 160);
    const auto main = Kit::Group(place, "Main").Size(160, 124).Top(0);
    MainObjRt = main;
    // Each kind still to find waits on a card in grey, as a gallery picture does until it is won.
    Kit::Card(main).Fill();
    // The second fill replaces the top and bottom margins, leaving extra room below for the card's
    // lip.
    const auto slot = Kit::Group(main, "Slot").Fill(14).FillHeight(10, 10 + Theme::Lip);
    TreasureImageRt = slot;
    _treasureImage = Kit::Icon(slot, {}, 100).Fill();
    _treasureImage->PreserveAspect = true;
    // On the card's white, as the gallery draws a picture still to be won, so that a coin keeps its shape.
    _treasureImage->Material = Material::GreyOnWhite();
    const auto counter = Kit::Group(place, "Counter").Size(130, 60).Bottom(0);
    _counterRt = counter;
    _countPlate = Kit::Badge(counter, {}, Theme::Paper, 60).At(0, 0);
    // Shares the count plate's place; SetState shows one or the other.
    _doneImage = Kit::Circle(counter, 60, Theme::Green.Face).At(0, 0)->Self();
    Kit::Icon(_doneImage, "glyph/check-bold", 40);
}

void FoundTreasureView::OnEnable() {
    // Undoes the scale of an animation cut short by hiding. The check covers being enabled before
    // Build has made the counter.
    if (_counterRt) _counterRt->SetLocalScale(1);
}

void FoundTreasureView::SetSprite(const Sprite& silhouette) {
    _treasureImage->Sprite = silhouette;
}

void FoundTreasureView::SetState(bool completed) {
    _countPlate->Caption->SetText(Format("{0}/{1}", Count, MaxCount));
    _countPlate->Self().SetActive(!completed);
    _doneImage->SetActive(completed);
}

void FoundTreasureView::ApplyCountFast() {
    _counterRt->SetLocalScale(1);
    SetState(Count == MaxCount);
}

// Swells the counter and turns it to the tick after switchDelay, counted from the start: with
// durationUp and switchDelay both 0.2 it changes at its largest. It doesn't compare the counts as
// ApplyCountFast does, so call it only when the last treasure of a kind is found.
void FoundTreasureView::AnimateApplyCount(float durationUp, float durationDown, float scale, float switchDelay) {
    _sequence.Kill();
    _sequence = Tweens::Sequence(CurrentUse())
                    .Append(Tweens::Scale(_counterRt, scale, durationUp))
                    .Append(Tweens::Scale(_counterRt, 1, durationDown))
                    .InsertCallback(switchDelay, [this] { SetState(true); });
}

}  // namespace Code
