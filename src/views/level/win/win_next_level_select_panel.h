#pragma once

#include "views/level/win/cards_scroll_win_view.h"

namespace Code {

enum class GalleryIconsType;
struct LevelData;
struct LevelDifficultyData;

/// One suggested level.
class WinNextLevelItemView : public Behaviour {
public:
    /// The square that a level's board is fitted into.
    static constexpr Vector2 IconReferenceSize{150, 150};

    Event<Handle<WinNextLevelItemView>> OnClick;
    Ref<Code::LevelData> LevelData;

    void Build();
    void Setup(Ref<Code::LevelData> level, const LevelDifficultyData* difficulty, Vector2 iconSize);
    void SetMaterial(GalleryIconsType type);
    void SetPremiumData(bool isPremiumLevel, const Sprite& premiumSprite);

private:
    void Awake() override;

    Handle<Kit::PushButton> _button;
    Handle<Image> _levelImage;
    Handle<Kit::Plate> _difficulty;
    Handle<Node> _premiumObject;
    Handle<Image> _premiumImage;
};

/// The carousel's card of levels to play next.
class WinNextLevelSelectPanel : public ICardWinView {
public:
    void Build();
    Handle<WinNextLevelItemView> SpawnItem();
    void Rebuild();
    /// A level started from the card leaves the win with `reward`, the plain one: while the win offers more, the title
    /// says so. Empty, it only asks for the next picture.
    void SayItClaims(const std::string& reward);

private:
    Handle<Label> _title;
    Handle<Node> _groupRect;
};

}  // namespace Code
