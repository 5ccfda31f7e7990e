#include "shop/offers/offer_views.h"

#include "shop/offers/chained_offer_views.h"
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

}  // namespace
}  // namespace Code
