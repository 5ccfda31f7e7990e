#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "events/event_theme.h"
#include "foundation/utils/gradient_colors.h"
#include "levels/data/hard_secret_cell_data.h"

namespace Code {

class ICurrency;
class ParticleView;
struct IConditionData;
struct TapChainData;

NAMED_ENUM(EventMechanic, Secret, HardSecret, ValentinesDoubleArrows, EasterBoxes, BigArrows, LockedAreas, None,
           LongArrows, HalloweenCauldron);

/// One page: a picture level, opened by regular levels, and a gift once it is won.
struct BookEventPage {
    Ref<Code::TapChainData> TapChainData;
    List<Ref<ICurrency>> Rewards;
    /// Shown on the page once it is finished.
    std::string Description;
    std::string Level;
    List<HardSecretCellData> SecretCellsData;

    RECORD(TapChainData, Rewards, Description, Level, SecretCellsData);
};

/// Rising counts of regular levels within a page: each uncovers one piece of the picture, the last opens the page.
struct BookEventPageLevels {
    List<int> LevelsToOpen{0, 0, 0, 0, 0, 0};

    RECORD(LevelsToOpen);
};

/// What a book event is made of.
struct BookEventData : ThemedEventData {
    BookEventData();

    /// Turns the event from locked to playable.
    Ref<IConditionData> Condition;
    Sprite PushPopupIcon;
    /// On the win screen while regular levels are collected, and once a page is ready.
    Sprite WinIcon;
    Sprite WinIconPlay;
    Sprite InfoViewIcon;
    /// Beside the description of a finished page.
    Sprite OrnamentIcon;
    Sprite Gift;
    Color CoverColor = Color::Hex(0x8E5CFF);
    /// The pieces that cover a page's picture.
    Color PartColor = Color::Hex(0xB9A4FF);
    std::string PlayDescriptionTerm;
    std::string DescriptionPushTerm;
    /// On a page that is not reached yet.
    std::string ClosedTerm = "book.closed";
    std::string Info1Term;
    std::string Info2Term;
    std::string Info3Term;
    /// Minutes between two reminders.
    int PushPopupDelay = 0;

    Code::EventMechanic EventMechanic = Code::EventMechanic::None;
    std::string LongArrowSkinId;
    std::string HardSecretSkinId;
    Sprite ArrowSprite;
    Sprite ArrowDecorationSpriteHorizontal;
    Sprite ArrowDecorationSpriteVertical;
    Template<ParticleView> TrailParticle;
    Template<ParticleView> GlowParticle;
    List<Sprite> EggSprites;
    Sprite BasketSpriteFront;
    Sprite BasketSpriteBack;
    std::string EasterEggClickTerm;
    std::string EasterBasketClickTerm;
    std::string HalloweenCauldronClickTerm;
    std::string HalloweenIngredientClickTerm;

    // The background of the win screen.
    Sprite WinPattern;
    GradientColors WinColors;
    Color WinPatternColor;
    float WinPatternRotation = 0;

    /// Its content stays locked for `EarlyAccessUnlockDelay` hours, unless the player pays.
    bool IsEarlyAccess = false;
    Ref<ICurrency> EarlyAccessUnlockPrice;
    int EarlyAccessUnlockDelay = 0;
    /// With less event time than this left when the lock would begin, there is no lock.
    int EarlyAccessMinimumRemainTime = 144;

    List<BookEventPage> Pages;
    /// One for each page.
    List<BookEventPageLevels> PagesLevels;

    DERIVED_RECORD(ThemedEventData, Condition, PushPopupIcon, WinIcon, WinIconPlay, InfoViewIcon, OrnamentIcon, Gift,
                   CoverColor, PartColor, PlayDescriptionTerm, DescriptionPushTerm, ClosedTerm, Info1Term, Info2Term,
                   Info3Term, PushPopupDelay, EventMechanic, LongArrowSkinId, HardSecretSkinId, ArrowSprite,
                   ArrowDecorationSpriteHorizontal, ArrowDecorationSpriteVertical, TrailParticle, GlowParticle,
                   EggSprites, BasketSpriteFront, BasketSpriteBack, EasterEggClickTerm, EasterBasketClickTerm,
                   HalloweenCauldronClickTerm, HalloweenIngredientClickTerm, WinPattern, WinColors, WinPatternColor,
                   WinPatternRotation, IsEarlyAccess, EarlyAccessUnlockPrice, EarlyAccessUnlockDelay,
                   EarlyAccessMinimumRemainTime, Pages, PagesLevels);

    EventDataType Type() const override { return EventDataType::BookEvent; }
};

}  // namespace Code
