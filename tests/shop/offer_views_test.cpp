#include "shop/offers/offer_views.h"

#include "content/configs/booster_type.h"
#include "content/data/no_hearts_offer_data.h"
#include "engine/text/localization.h"
#include "engine/ui/inspector.h"
#include "playerdata/goods/goods.h"
#include "shop/offers/chained_offer_views.h"
#include "shop/offers/no_hearts_offer_views.h"
#include "shop/offers/offers_container_view.h"
#include "support/ui_test.h"

namespace Code {
namespace {

using OfferViewsTest = UiTest;

// An offer over the level or the gallery dims them, as every popup does, rather than hiding them.
TEST_F(OfferViewsTest, APopupOfferDimsWhatLiesBehindItAsEveryPopupDoes) {
    OfferView& offer = Template<OfferView>("StarterPackPopupView").Instantiate(Root);
    ChainedOfferPopupView& chain = Template<ChainedOfferPopupView>::Default().Instantiate(Root);
    const std::pair<Node*, std::function<Promise<>()>> popups[] = {
        {&offer.Self(), [&] { return offer.Show(); }},
        {&chain.Self(), [&] { return chain.ShowView(); }},
    };
    for (const auto& [node, show] : popups) {
        const Image& back = *node->Find("Back")->Get<Image>();
        for (int time = 0; time < 2; ++time) {
            show();
            Loop::Run(0.5f);
            EXPECT_FLOAT_EQ(back.Color.A, Theme::Dim.A) << node->Name << " shown " << time + 1 << " times";
        }
    }
}

// Taking an icon out of the column finishes an appear animation under way, and leaves another icon's growing alone;
// the icon taken out comes back from the pool whole.
TEST_F(OfferViewsTest, RemovingAnIconCutsShortOnlyTheColumnsAppearAnimation) {
    OffersContainerView& column = *Kit::View<OffersContainerView>(Root);
    const Handle<OfferIngameWidget> first = column.AddOfferView({}, 1);
    Loop::Run(0.5f);
    const Handle<OfferIngameWidget> second = column.AddOfferView({}, 2);
    Loop::Run(0.05f);
    column.RemoveOfferView(first);
    EXPECT_LT(second->Self().LocalScale().x, 0.9f) << "still growing in";

    Loop::Run(0.5f);
    const Handle<OfferIngameWidget> third = column.AddOfferView({}, 3);
    const Promise<> appeared = column.AnimateItems(0.14f, 0.4f, column.ViewsCount());
    Loop::Frame();
    column.RemoveOfferView(second);
    EXPECT_TRUE(appeared.IsResolved());
    EXPECT_FLOAT_EQ(third->Self().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(third->CanvasGroup->Alpha, 1);

    Loop::Run(0.5f);
    const Handle<OfferIngameWidget> fourth = column.AddOfferView({}, 4);
    EXPECT_EQ(fourth, second) << "from the pool";
    EXPECT_FLOAT_EQ(fourth->CanvasGroup->Alpha, 1) << "not as faint as it left";
}

// The crossed-out price before the discount: cents only when there are any, and no trailing zero.
TEST_F(OfferViewsTest, TheFullPriceIsThePriceBeforeTheDiscountToTheCent) {
    const struct {
        int Amount;
        float Discount;
        const char* Shown;
    } cases[] = {
        {300, 0.5f, "600"}, {300, 0.3f, "428.57"}, {100, 0.3f, "142.86"},   {300, 0.25f, "400"},
        {300, 0, "300"},    {10, 0.2f, "12.5"},    {1000, 0.3f, "1428.57"},
    };
    // Bare digits and a point, in every language.
    for (const char* language : {"English", "German"}) {
        Engine::Localization::SetLanguage(language);
        for (const auto& each : cases) {
            EXPECT_EQ(OfferViewBase::FullPriceText(each.Amount, each.Discount), each.Shown)
                << each.Amount << " at " << each.Discount << " off, in " << language;
        }
    }
    // A discount of all of it or more, or below none, as a patch might set: the price itself, not a sum past the
    // integers or below zero.
    for (const float discount : {1.0f, 1.5f, -0.5f}) {
        EXPECT_EQ(OfferViewBase::FullPriceText(300, discount), "300") << discount;
        EXPECT_FALSE(OfferViewBase::TakesOff(discount)) << discount;
    }
    Engine::Localization::SetLanguage("English");
}

// An offer's price reads its amount in bare digits, then its coin or ticket, kept on one line with it.
TEST_F(OfferViewsTest, AnOffersPriceReadsItsAmountBeforeItsCoin) {
    for (const TextSpriteID sprite : {TextSpriteID::Coin, TextSpriteID::Ticket})
        EXPECT_EQ(OfferViewBase::PriceText(1200, sprite), "1200\u00A0" + TextSpriteIds::GetSpriteText(sprite));
}

// The lose screen's bundle card has room for three boosters; a bundle of more shows none rather than some.
TEST_F(OfferViewsTest, ABundleCardShowsItsBoostersOnlyWhenAllOfThemFit) {
    NoHeartsOfferCurrencyView& card = Template<NoHeartsOfferCurrencyView>::Default().Instantiate(Root);
    NoHeartsOfferData bundle;
    bundle.Currency = New<Coins>(250);
    List<Sprite> icons;
    for (int count = 0; count <= 4; ++count) {
        card.Setup(bundle, icons, 3, 0, true);
        int shown = 0;
        for (const Handle<Kit::RewardIcon>& item : card.Self().GetAllInChildren<Kit::RewardIcon>()) {
            shown += item->Self().ActiveInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1 + (count <= 3 ? count : 0)) << count << " boosters, beside the coins";
        bundle.Boosters.Add(New<BoosterCurrency>(BoosterType::Hint, 1));
        icons.Add(Sprite("emoji/light-bulb"));
    }
}

// What a bundle gives back, in hearts, seconds or energy, reads whole on its line beside the price and stays clear of
// it in every language: a long line shrinks its text rather than run under the button.
TEST_F(OfferViewsTest, ABundlesLineOfWhatItGivesBackStaysClearOfItsPrice) {
    NoHeartsOfferCurrencyView& card = Template<NoHeartsOfferCurrencyView>::Default().Instantiate(Root);
    card.Self().SetActive(true);
    NoHeartsOfferData bundle;
    bundle.Title = "no_hearts_offer_second_wind";
    bundle.Currency = New<Coins>(100);
    bundle.Price = "second_wind";
    const Node& price = *card.Self().Find("Price");
    const Node& line = card.Self().GetInChildren<NoHeartsBottomInfoOfferView>()->Self();
    const std::pair<const char*, std::function<void()>> gifts[] = {
        {"hearts", [&] { card.Setup(bundle, {}, 3, 0, true); }},
        {"energy", [&] { card.Setup(bundle, {}, 3, 0, false); }},
        {"seconds", [&] { card.Setup(bundle, {}, 3, 0, true), card.ShowTimeGiven(45); }},
    };
    for (const auto& [gift, setup] : gifts) {
        for (const std::string& language : Engine::Localization::Languages()) {
            Engine::Localization::SetLanguage(language);
            setup();
            Loop::Frame();
            Layout::Refresh(card.Self());
            for (const Handle<Label>& label : line.GetAllInChildren<Label>()) {
                if (!label->Self().ActiveInHierarchy()) continue;
                const std::string what = language + ", " + gift + ": " + label->Text();
                EXPECT_LE(label->Self().WorldRect().Max().x, price.WorldRect().Min.x) << what;
                EXPECT_TRUE(label->FitsItsRect()) << what;
                EXPECT_GE(label->FittedFontSize(), Theme::LeastTextSize) << what;
            }
        }
    }
    Engine::Localization::SetLanguage("English");
}

// A bundle's title and the promise beside it read whole at their full size, a clear gap apart, in every language and
// for each bundle that the lose screen offers.
TEST_F(OfferViewsTest, ABundlesTitleAndPromiseReadWholeAndApartInEveryLanguage) {
    NoHeartsOfferCurrencyView& card = Template<NoHeartsOfferCurrencyView>::Default().Instantiate(Root);
    card.Self().SetActive(true);
    const Handle<Label> title = card.Self().Find("Title")->Get<Label>();
    const Handle<Label> promise = card.Self().GetInChildren<NoHeartsBubbleOfferView>()->Self().GetInChildren<Label>();
    NoHeartsOfferData bundle;
    bundle.Currency = New<Coins>(100);
    for (const char* term : {"no_hearts_offer_second_wind", "no_hearts_offer_rescue_kit"}) {
        bundle.Title = term;
        card.Setup(bundle, {}, 3, 0, true);
        for (const std::string& language : Engine::Localization::Languages()) {
            Engine::Localization::SetLanguage(language);
            Loop::Frame();
            Layout::Refresh(card.Self());
            const std::string head = title->Text() + " | " + promise->Text();
            EXPECT_NEAR(promise->FittedFontSize(), promise->FontSize, 0.1f) << language << ": " << head;
            EXPECT_LE(title->PreferredWidth() + Theme::Gap, title->Self().Width()) << language << ": " << head;
        }
    }
    Engine::Localization::SetLanguage("English");
}

// The lose screen's bundle keeps room around its price: clear of the goods' band above it and of the card's foot, with
// the line of what it gives back centred on the price's face beside it.
TEST_F(OfferViewsTest, TheLoseScreensBundleGivesItsPriceRowRoom) {
    NoHeartsOfferCurrencyView& card = Template<NoHeartsOfferCurrencyView>::Default().Instantiate(Root);
    card.Self().SetActive(true);
    Layout::Refresh(card.Self());
    const float unit = Root->WorldRect().Height() / Root->Height();
    const Rect band = card.Self().GetAllInChildren<Kit::RewardIcon>()[0]->Self().Parent()->Parent()->WorldRect();
    const Handle<Kit::PushButton> price = card.Self().Find("Price")->Get<Kit::PushButton>();
    const Rect plate = price->Self().WorldRect();
    const Rect face = price->Face->Self().WorldRect();
    const Rect whole = card.Self().WorldRect();
    EXPECT_GE((band.Min.y - plate.Max().y) / unit, Theme::Gap * 0.75f) << "from the goods";
    EXPECT_GE((plate.Min.y - whole.Min.y) / unit, Theme::Gap / 2) << "from the card's foot";
    const Rect line = card.Self().GetAllInChildren<NoHeartsBottomInfoOfferView>()[0]->Self().WorldRect();
    EXPECT_NEAR(line.Center().y, face.Center().y, 2 * unit) << "beside the price's face";
}

// The popup's discount hangs from its top edge inside its sides, and a price that the player cannot pay says why it is
// grey under it.
TEST_F(OfferViewsTest, ThePopupsDiscountStaysOnItAndAGreyPriceSaysWhy) {
    OfferView& offer = Template<OfferView>("StarterPackPopupView").Instantiate(Root);
    offer.Self().SetActive(true);
    const std::string note = Localization::Translate("offers.not_enough_coins");
    const auto notes = [&] { return std::ranges::count(Inspector::VisibleTexts(), note); };
    offer.ShowPayable(false);
    Loop::Frame();
    EXPECT_EQ(notes(), 1);
    offer.ShowPayable(true);
    Loop::Frame();
    EXPECT_EQ(notes(), 0);

    const Rect panel = offer.Self().Find("Panel")->WorldRect();
    int badges = 0;
    for (const Handle<Kit::Plate>& plate : offer.Self().GetAllInChildren<Kit::Plate>()) {
        if (plate->Self().Name != "Badge" || plate->Face->Color != Color(Theme::Red)) continue;
        plate->Self().SetActive(true);
        Layout::Refresh(offer.Self());
        const Rect badge = plate->Self().WorldRect();
        EXPECT_GE(badge.Min.x, panel.Min.x);
        EXPECT_LE(badge.Max().x, panel.Max().x);
        ++badges;
    }
    EXPECT_EQ(badges, 1);
}

// On the gallery's card and the lose screen's, a grey price says why in a short line of the card's own, which keeps
// off the button and inside the card.
TEST_F(OfferViewsTest, TheCardsGreyPriceSaysWhyInsideTheCard) {
    for (const char* name : {"StarterPackCardView", "StarterPackLivesLostView"}) {
        SCOPED_TRACE(name);
        OfferView& offer = Template<OfferView>(name).Instantiate(Root);
        offer.Self().SetActive(true);
        const std::string note = Localization::Translate("offers.short_of_coins");
        offer.ShowPayable(false);
        Loop::Frame();
        Layout::Refresh(offer.Self());
        EXPECT_EQ(std::ranges::count(Inspector::VisibleTexts(), note), 1);
        Handle<Label> line;
        for (const Handle<Label>& label : offer.Self().GetAllInChildren<Label>()) {
            if (label->Text() == note) line = label;
        }
        ASSERT_TRUE(line);
        const Rect place = line->Self().WorldRect();
        const Rect card = offer.Self().Find("Card")->WorldRect();
        EXPECT_TRUE(card.Contains(place.Min) && card.Contains(place.Max())) << "the line leaves the card";
        EXPECT_FALSE(place.Overlaps(offer.Self().Find("Buy")->WorldRect()));
        // It keeps as far off the card's lower edge as the goods' plate keeps off its right one, and off the goods.
        const Node& plate = *offer.Self().GetAllInChildren<Kit::RewardIcon>()[0]->Self().Parent()->Parent()->Parent();
        EXPECT_GE(place.Min.y - card.Min.y, card.Max().x - plate.WorldRect().Max().x - 0.5f) << "on the card's edge";
        for (const Handle<Kit::RewardIcon>& good : offer.Self().GetAllInChildren<Kit::RewardIcon>()) {
            if (good->Self().ActiveInHierarchy()) EXPECT_FALSE(place.Overlaps(good->Self().WorldRect()));
        }
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            Layout::Refresh(offer.Self());
            EXPECT_GE(line->FittedFontSize(), Theme::LeastTextSize - 0.5f) << language << ": " << line->Text();
        }
        Localization::SetLanguage("English");
        offer.ShowPayable(true);
        Loop::Frame();
        EXPECT_EQ(std::ranges::count(Inspector::VisibleTexts(), note), 0);
        offer.Self().Destroy();
    }
}

// The gallery's offer card titles itself at the carousel cards' size in every language, clear of its goods and its
// discount, and its price before the discount reads on the type scale, struck through from end to end.
TEST_F(OfferViewsTest, TheOfferCardsTitleIsACardsTitleAndItsOldPriceIsPlainlyStruck) {
    OfferView& offer = Template<OfferView>("StarterPackCardView").Instantiate(Root);
    offer.Self().SetActive(true);
    Handle<Label> title;
    for (const Handle<Label>& label : offer.Self().GetAllInChildren<Label>()) {
        if (label->FontSize == ITopPanelGalleryView::TitleStyle.Size) title = label;
    }
    ASSERT_TRUE(title) << "no title at the cards' size";
    Handle<Node> badge;
    for (const Handle<Kit::Plate>& plate : offer.Self().GetAllInChildren<Kit::Plate>()) {
        if (plate->Self().Name == "Badge" && plate->Face->Color == Color(Theme::Red)) badge = plate->Self();
    }
    ASSERT_TRUE(badge);
    badge->SetActive(true);
    const Node& goods = *offer.Self().GetAllInChildren<Kit::RewardIcon>()[0]->Self().Parent()->Parent()->Parent();
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const char* term :
             {"offers.starter_pack.title", "offers.honey_bundle.title", "offers.treasure_chest.title"}) {
            title->SetTerm(term);
            Layout::Refresh(offer.Self());
            SCOPED_TRACE(language + ": " + title->Text());
            EXPECT_GE(title->FittedFontSize(), ITopPanelGalleryView::TitleStyle.Size * 0.8f);
            const Rect words = title->Self().WorldRect();
            EXPECT_FALSE(words.Overlaps(goods.WorldRect())) << "over the goods";
            EXPECT_FALSE(words.Overlaps(badge->WorldRect())) << "under the discount";
        }
    }
    Localization::SetLanguage("English");
    offer.SetPrices("400", "200");
    Layout::Refresh(offer.Self());
    Handle<Label> before;
    for (const Handle<Label>& label : offer.Self().GetAllInChildren<Label>()) {
        if (label->Text() == "400") before = label;
    }
    ASSERT_TRUE(before);
    EXPECT_GE(before->FittedFontSize(), Theme::Strong.Size) << "as large as the words of a line";
    const Rect strike = before->Self().Find("Strike")->WorldRect();
    const float scale = before->Self().WorldRect().Height() / before->Self().Height();
    EXPECT_GE(strike.Width(), before->PreferredWidth() * scale) << "the line spans the words";
    EXPECT_GE(strike.Height() / scale, 6) << "a line that shows";
}

}  // namespace
}  // namespace Code
