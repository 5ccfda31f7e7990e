#include "views/level/lose/no_hearts_restart_view.h"

#include "foundation/pools/object_pool.h"
#include "ui/kit/kit.h"

namespace Code {
namespace {

constexpr float RowWidth = 840;
constexpr float RowHeight = 96;
constexpr float RowPadding = 16;
constexpr float DescriptionOffset = RowHeight + RowPadding;

}  // namespace

REGISTER_TEMPLATE(RestartDescriptionTp);
REGISTER_TEMPLATE(NoHeartsRestartView);

void RestartDescriptionTp::Build() {
    // As wide as the panel's content, so that a longer language's line keeps to the type scale.
    Kit::Rounded(Kit::Place(this).Size(RowWidth, RowHeight), Theme::Ground, Theme::FullyRound);
    Text = Kit::Text(this, {}, Theme::Strong.Sized(46)).FillWidth(32);
}

void NoHeartsRestartView::Build() {
    const Kit::Box panel = BuildPanel("restart.title");
    Kit::Hero(panel, "emoji/thinking-face", Theme::Gold);
    _description = Kit::Paragraph(panel, "restart.description");
    _rows = Kit::Column(panel, RowPadding).Hidden();
    const auto buttons = Kit::Row(panel, 40);
    _restartButton = Kit::TextButton(buttons, "Restart", RestartTerm(false), Theme::Red);
    _backButton = Kit::TextButton(buttons, "Return", "restart.back", Theme::Blue);
    // Starting over costs a heart and the level's progress, and this button stands where the lose window's video button
    // stood: like a price, it waits for a moment with no finger coming down.
    _restartButton->Spends = true;
}

void NoHeartsRestartView::Awake() {
    LosePanel::Awake();
    _backButton->OnClick.Connect(this, OnBack);
    _restartButton->OnClick.Connect(this, OnRestart);
}

void NoHeartsRestartView::SetBottomText(bool goesHome) {
    _restartButton->Caption->SetTerm(RestartTerm(goesHome));
}

void NoHeartsRestartView::SetLosesPicture(bool losesPicture) {
    _description->SetTerm(losesPicture ? "restart.description" : "restart.description_lines");
}

float NoHeartsRestartView::SetAdditionalDescriptions(const List<std::string>& descriptions) {
    ClearDescriptions();
    if (descriptions.IsEmpty()) return 0;

    _rows->SetActive(true);
    for (const std::string& description : descriptions) {
        const auto row = ObjectPool::CreatePoolAndSpawn<RestartDescriptionTp>(_rows);
        row->Text->SetText(description);
        _descriptions.Add(row);
    }
    return DescriptionOffset * (1 + (descriptions.Count() - 1) * 0.25f);
}

void NoHeartsRestartView::ClearDescriptions() {
    ObjectPool::RecycleAll(_descriptions);
    _rows->SetActive(false);
}

}  // namespace Code
