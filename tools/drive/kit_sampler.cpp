// Screens made of nothing but the kit, to look at with `plimsor-drive --preview` after changing it.

#include "ui/kit/kit.h"

namespace Code {
namespace {

// The pills share the row through Grow, and the coin pill's factor of 1.2 suits its longer number.
void AddTopBar(Kit::Box parent) {
    const auto bar = Kit::Row(parent, 24).Width(Theme::ContentWidth).Top(86);
    Kit::IconButton(bar, "Settings", "glyph/gear-fill");
    Kit::Pill(bar, "emoji/red-heart", "5").Grow();
    Kit::Pill(bar, "emoji/admission-tickets", "3").Grow();
    Kit::Pill(bar, "emoji/coin", "1,240").Grow(1.2f);
}

// The parts are placed by hand from the card's edges rather than by a row or column. The title and
// timer hang from the top and the play button from the bottom, so a change to the height of 410
// changes the space between them.
void AddEventCard(Kit::Box parent) {
    const auto card = Kit::GradientCard(parent, Theme::Dusk).Height(410);
    Kit::Text(card, "Coral Reef", Theme::Heading.Sized(76).In(Theme::White)).Left(50).Top(36);
    Kit::TimerPlate(card, Theme::Shade, 68).Left(50).Top(146)->Caption->SetText("2d 14h");
    Kit::SmallButton(card, "Play", "common.play").Left(50).Bottom(44);
    Kit::Hero(card, "emoji/tropical-fish", Theme::White, 340).Right(40).AtY(6);
    Kit::InfoButton(card).Top(20).Right(20);
}

void AddTiles(Kit::Box parent) {
    const auto grid = Kit::Grid(parent, 3, {330, 340});
    // Gives each tile its picture key twice, as the button's argument and as the icon, and returns
    // the card so that a badge, bar, outline or dot can be put on it.
    const auto tile = [&](const char* picture, const Theme::Tone& tone) {
        const auto card = Kit::CardButton(grid, picture, tone);
        Kit::Icon(card, picture, 220);
        return card;
    };
    Kit::Badge(tile("emoji/fox", Theme::Paper), "common.new", Theme::Blue).Top(16).Left(16);
    Kit::Bar(tile("emoji/parrot", Theme::Paper), Theme::Green, 22).FillWidth(44).Bottom(26)->Fill->FillAmount = 0.6f;
    const auto premium = tile("emoji/castle", Theme::Cream);
    Kit::Outline(premium, Theme::Gold);
    Kit::Dot(premium);
}

void AddControls(Kit::Box parent) {
    const auto tabs = Kit::Row(parent, 20);
    // Only this tab is given a tone; the other two show the default look. The last label is long
    // on purpose of comparison with its short neighbours.
    Kit::Tab(tabs, "Cups", "Cups")->SetTone(Theme::Blue);
    Kit::Tab(tabs, "Badges", "Badges");
    Kit::Tab(tabs, "Achievements", "Very long achievements");

    const auto row = Kit::ListRow(parent);
    Kit::Ring(row, 110)->Fill->FillAmount = 0.7f;
    const auto words = Kit::Column(row, 0).Aligned(Kit::Align::Left);
    Kit::Text(words, "Sound");
    Kit::Text(words, "and vibration", Theme::Caption);
    Kit::Space(row);
    Kit::Badge(row, "3");
    Kit::Toggle(row, "Off");
    // One toggle keeps its initial state and this one is switched on, so both can be compared in a
    // single row.
    Kit::Toggle(row, "On")->SetOn(true);

    const auto rewards = Kit::Card(parent).AsColumn(20).Padding(40, 40, 30, 48).HugHeight();
    const auto items = Kit::Row(rewards);
    Kit::RewardItem(items, "emoji/coin", "250");
    Kit::RewardItem(items, "emoji/light-bulb", "x3");
    Kit::RewardItem(items, "emoji/red-heart", "30m");
    const auto bar = Kit::Bar(rewards, Theme::Violet);
    // The fill and the caption are set separately and have to agree: 4 of 10 is 0.4.
    bar->Fill->FillAmount = 0.4f;
    bar->Caption->SetText("4/10");
    // One paragraph mixes inline sprites, coloured text and five scripts. Hebrew and Arabic run
    // right to left, and Arabic, Devanagari and Thai depend on correct shaping or mark placement,
    // so trouble with fonts or text order shows here.
    Kit::Paragraph(rewards, "<sprite=1 tint> <sprite=6> Привет שלום مرحبا नमस्ते สวัสดี <color=#FF5A6A>red</color>");
}

void AddMaskedCard(Kit::Box parent) {
    const auto card = Kit::GradientCard(parent, Theme::Sunset).Size(930, 360).Bottom(160);
    // The rays and the spotlight go inside the rounded clip, which cuts them to the card's shape.
    // The spinner is a child of the card itself and is not clipped.
    const auto inside = Kit::RoundedClip(card).FillHeight(0, Theme::Lip);
    Kit::Rays(inside, 1300, Theme::White.WithAlpha(0.3f), 20);
    const auto spotlight = Kit::Circle(inside, 280, Theme::Clear);
    // The clear circle serves only as a shape. Inverting its mask draws the shade outside the
    // circle instead of inside, which leaves a round hole; the shade's size of 1000 exceeds the
    // card's 930 by 360.
    spotlight.With<Mask>()->Inverted = true;
    Kit::Solid(spotlight, Theme::Shade).Size(1000);
    Kit::Spinner(card, 120, Theme::White);
}

void BuildPage(Node& node) {
    const auto page = Kit::Page(node);
    // The bar belongs to the page and not to the list, so it stays put while the list scrolls. The
    // 260 in the list's FillHeight leaves room for it, so the two need changing together.
    AddTopBar(page);
    const auto list = Kit::ScrollList(page).Width(Theme::ContentWidth).FillHeight(260, 0);
    AddEventCard(list);
    AddTiles(list);
    AddControls(list);
    Kit::AdButton(list, "Double", "Get x2");
    Kit::TextButton(list, "Continue", "common.continue");
}

void BuildPopup(Node& node) {
    const auto popup = Kit::Popup(node);
    Kit::Title(popup, "Out of hearts");
    Kit::Hero(popup, "emoji/broken-heart", Theme::Red);
    Kit::Paragraph(popup, "Refill and keep your progress");
    const auto choices = Kit::Row(popup);
    Kit::AdButton(choices, "Watch", "+1");
    Kit::PriceButton(choices, "Buy", TextSpriteID::Coin, 100);
    Kit::LinkButton(popup, "Restart", "Restart");
    Kit::CloseButton(popup);
    // The masked card and the bubble are attached to the node rather than the popup, so they take
    // no place in the popup's own layout.
    AddMaskedCard(node);
    Kit::Paragraph(Kit::Bubble(node).Top(260), "A bubble is as tall as the words in it", Theme::Strong);
}

void BuildEvent(Node& node) {
    const auto window = Kit::EventWindow(node, Theme::Sky, "emoji/trophy", "Weekend Cup");
    window.Timer->Caption->SetText("1d 06h");
    AddTopBar(node);
    const auto list = Kit::ScrollList(window, 20).FillHeight(100, 330);
    for (int place = 1; place <= 9; ++place) {
        // Puts the mark between places 5 and 6, which gives the list ten entries: five rows, the
        // gap and four rows.
        if (place == 6) Kit::GapMark(list);
        // Place 4 is the highlighted row. Its texts take their colour from the tone, so they
        // change along with the background, and its badge uses another shade.
        const Theme::Tone tone = place == 4 ? Theme::Blue : Theme::Paper;
        const auto row = Kit::ListRow(list, tone);
        Kit::Text(row, ToString(place), Theme::Strong.In(tone.Text)).Width(110);
        Kit::Text(row, "Maple Otter", Theme::Strong.In(tone.Text)).Grow();
        Kit::Icon(row, "emoji/wrapped-gift", 110);
        Kit::Badge(row, "<sprite=10> 184", place == 4 ? Theme::Shade : Theme::Mist, 88);
    }
    Kit::TextButton(window, "Play", "common.play").Bottom(96);
}

void BuildInfo(Node& node) {
    Kit::InfoOverlay(node, "How it works",
                     {{"emoji/puzzle-piece", "Beat levels to collect stars"},
                      {"emoji/star", "Climb past the other players"},
                      {"emoji/trophy", "Finish in the top three to win a gift"}});
}

// The builders have internal linkage, so other code reaches them only through these registered
// names. Renaming one breaks whatever asks for it.
RUN_AT_STARTUP(Templates::Register("KitPage", BuildPage));
RUN_AT_STARTUP(Templates::Register("KitPopup", BuildPopup));
RUN_AT_STARTUP(Templates::Register("KitEvent", BuildEvent));
RUN_AT_STARTUP(Templates::Register("KitInfo", BuildInfo));

}  // namespace
}  // namespace Code
