#pragma once

#include "content/configs/sound_clip.h"
#include "engine/tween/tween.h"
#include "views/events/event_main_view.h"
#include "views/events/lava/lava_player_icon.h"

namespace Code {

class GlowView;
class LavaBarrelView;
class LavaCrocView;
class LavaWaterAnimation;
struct PlayerIconData;

/// The lava race's window: the players stand on a beach or on a barrel in the lava, and after each level the group
/// jumps on to the next barrel while the one left behind sinks with those who fell.
class LavaEventMainView : public EventMainView {
public:
    static constexpr int BotsHaptics = 3;
    static constexpr float AudioBotDelay = 0.1f;
    static constexpr int StartSortOrder = 55;
    static constexpr const char* FirstBarrelInfoTerm = "lava.first_barrel";
    static constexpr const char* NextBarrelInfoTerm = "lava.next_barrel";

    Event<> OnPlayClick;
    Event<> OnStageAnimEnds;

    void Build();
    void Awake() override;
    void LateUpdate() override;

    const List<Handle<LavaBarrelView>>& BarrelViews() const { return _barrelViews; }
    void Setup(int levels, int players, int levelsCompleted, int playersRemain,
               const List<PlayerIconData>& playerIconDatas, int coins, const List<Vector2>& preset);
    void StartGlow();
    void StartCrocAnimations();
    void StartBarrelAnimations(float barrelDelay, float loopDelay);
    /// How many of the rivals stay behind on the barrel left at the next stage: two, unless so few run that each
    /// has a badge and the count says otherwise. Set it before `ShowNextStageProgress`.
    void SetLeftBehind(int rivals) { _leftBehind = std::max(0, rivals); }
    /// The place in the race of the first rival among the badges, by which each rival keeps its side of the player
    /// from the beach to the island. Set it before `Setup`.
    void SetFirstRival(int index) { _firstRival = std::max(0, index); }
    Promise<> ShowNextStageProgress(int levelsCompleted, int prevPlayers, int progressPlayersRemain, int levels,
                                    int maxPlayers);
    Promise<> ShowFailed(int levelsCompleted, int prevPlayers, int progressPlayersRemain, int levels, int maxPlayers);
    /// The levels counter: the levels won of the run's `levels`.
    void SetLevelsWon(int won, int levels);
    /// Shows the window of a run that the player fell out of, which plays no stage now: the rivals on the barrel they
    /// went on to, and the player on the barrel of the stage `reached`, or on the beach before the first, laid out
    /// from the preset's barrel places.
    void ShowFallen(int reached, const List<Vector2>& preset);
    /// Takes the badges and barrels back to their pools, before the window goes back to its own.
    void Clear();
    /// Whether a point of the window lies on the beach's sand, below its shore, rather than in the lava.
    bool IsOnSand(Vector2 world) const;
    /// Goes on as a tap on the prompt does, while the prompt shows; false when it does not.
    bool TapToContinue();

private:
    /// The index of the first badge that jumps on after the player: those before it stay behind.
    int FirstJumper() const { return std::min(1 + _leftBehind, _iconViews.Count()); }
    void BuildStats(Kit::Box sheet);
    void BuildLavaSurface(Kit::Box scene);
    void BuildLava(Kit::Box sheet);
    void BuildFallNotice(Kit::Box sheet);
    void ShowFallNotice();
    void SetIcons(int stage, const List<PlayerIconData>& playerIconDatas);
    /// Whether the rival at `icon` of the badges stands left of the player.
    bool IsLeftOfPlayer(int icon) const;
    /// The place beside the player of the badge at `icon`, in a row of the badges from `first` on.
    Vector2 SlotOf(int icon, int first = 1) const;
    /// Rocks under the places of the badges from `first` on.
    List<Vector2> RocksFor(int first) const;
    /// The place on the island's sand of the rival at `icon` of the `rivals` badges from `first` on, beside the point
    /// where the crowd lands: in one row between the island's left shore and the chest, or a little behind the player
    /// on its own side when `withPlayer`.
    Vector2 IslandSlotOf(int icon, int first, int rivals, bool withPlayer) const;
    /// A badge jumps to `end` under `playersParent`: its place at rest on the next barrel, or on the island's sand.
    Tween AnimateIconToNextStage(Handle<LavaPlayerIcon> icon, Handle<Node> playersParent, Vector2 end,
                                 SoundType jumpSound, SoundType landSound, bool isAudio, Handle<LavaBarrelView> barrel);
    Tween BotsJumps(Handle<Node> target, Handle<LavaBarrelView> nextBarrel, bool withPlayer);
    /// The player and those who stayed beside them fall into the lava with the barrel or the beach they stand on.
    Tween FallIntoTheLava(int levelsCompleted);
    /// The rivals standing on the island without the player close up beside the chest.
    void CloseUpOnTheIsland();
    /// The counters pulse and count on: the levels one up when `won`, the players down from `prevPlayers`.
    Tween CountersPulse(int levelsCompleted, bool won, int prevPlayers, int progressPlayersRemain, int levels,
                        int maxPlayers);
    Tween SinkWhatIsLeft(int levelsCompleted);
    void ShowTapPrompt(bool waits = true);
    void BeginStage();
    void OnTapToContinue();

    Handle<Label> _levelsAmountText;
    Handle<Label> _playersAmountText;
    Handle<Label> _prizeAmountText;
    Handle<Node> _playersTextRect;
    Handle<Node> _levelsTextRect;
    Handle<Node> _playGo;
    Handle<Kit::PushButton> _playButton;
    Handle<Node> _tapGo;
    Handle<Button> _tapButton;
    Handle<CanvasGroup> _tapCanvasGroup;
    Handle<CanvasGroup> _fallNotice;
    Handle<CanvasGroup> _fallBanner;
    Handle<CanvasGroup> _heroGroup;
    Handle<Node> _barrelsParent;
    Handle<Node> _beachPoint;
    Handle<Image> _beachArt;
    Handle<Node> _endPlayersPoint;
    Handle<CanvasGroup> _beachIconsCanvasGroup;
    Handle<GlowView> _chestGlow;
    Handle<GlowView> _coinsGlow;
    List<Handle<LavaCrocView>> _crocViews;
    List<Handle<LavaWaterAnimation>> _waterAnimationViews;

    float _playerScale = 0.8f;
    float _botScale = LavaPlayerIcon::RivalScale;
    // The group stands in one row on either side of the player, clear of the barrel and of the next one above: the
    // barrels take turns left and right of the middle, and the row keeps within the field even from a barrel off the
    // middle. Neighbours stand close enough that eight fit across the beach, their rings' rims just behind one another.
    Vector2 _rowStart{180, -60};
    float _rowStep = 105;
    float _flyCenterPointUp = 120;
    float _flyDuration = 0.7f;
    Ease _flyEase = Ease::Linear;
    float _flySquizeAmount = 1.15f;
    float _flySquizeDuration = 0.2f;
    float _startDelay = 1;
    float _drownDelay = 0.5f;
    float _secondGlowDelay = 0.6f;

    List<Handle<LavaPlayerIcon>> _iconViews;
    int _leftBehind = 2;
    int _firstRival = 0;
    List<Handle<LavaBarrelView>> _barrelViews;
    /// The barrel that the player stays on after a fall, behind the rivals' barrels.
    Handle<LavaBarrelView> _fallenBarrel;
    Tween _stageSequence;
    Promise<> _showPromise;
    Tween _barrelsIdleSequence;
    List<Tween> _scenery;
    /// A fall is being shown and not yet said.
    bool _fallUnsaid = false;
    /// The player tapped on during a fall: the window moves on once the fall has played.
    bool _continueAfterFall = false;
};

}  // namespace Code
