#include "shop/offers/offer_views.h"

#include "shop/offers/chained_offer_views.h"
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

}  // namespace
}  // namespace Code
