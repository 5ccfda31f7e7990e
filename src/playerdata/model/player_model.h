/*
 * Gathers a player's whole saved state into one record, with defaults that describe a new player.
 * Simple counters and flags are stored directly, while the progress of levels, stories and events
 * sits in separate objects reached through Ref, mostly in dictionaries keyed by a string id. The
 * record has no logic of its own: it does not check ranges or keep related fields in step, so
 * whoever changes one field must also change those that go with it. A field takes part in the save
 * through the RECORD list near the end.
 */
#pragma once

#include "foundation/prelude.h"
#include "playerdata/model/player_records.h"

namespace Code {

// Declaring an enum class without its values is enough to store it or use it as a key, but code
// that names a value needs the header that defines it.
enum class EventDataType;
enum class LevelType;
enum class RewardedPlacementType;
// The structs from here on are used below only inside Ref, so a declaration is enough; code that
// reads their fields must include their own headers.
struct AchievementProgress;
struct BookEventProgress;
struct ChainedOfferProgress;
struct CollectionProgress;
struct CommonEventProgress;
struct CommonKeysEventProgress;
struct DailyQuestProgress;
struct DiggingEventProgress;
struct EventInfo;
struct LavaEventProgress;
struct LeaguesEventProgress;
struct LevelProgress;
struct LinesEventProgress;
struct PassEventProgress;
struct RemoteRewardPackage;
struct StoryProgress;
struct TournamentEventProgress;
struct TravelEventProgress;

/// Everything that is saved of one player. The field names are the keys of the save, and timestamps are seconds of the
/// game clock. Features change it directly and then call `PlayerDataController::Save`.
struct PlayerModel {
    /// A player id that ends in this marks a developer's save.
    static constexpr std::string_view DebugIDSuffix = "_DEBUG";
    // Sizes both booster lists below, so a new player has 7 entries in each, at indices 0 to 6.
    static constexpr int BoosterCount = 7;
    static constexpr int PlatformAchievementCount = 10;

    // Identity, sessions and ads
    int Version = 0;  // migrations applied
    int RegDateTimeStamp = 0;
    int PrevActiveDateTimeStamp = 0;
    int ActiveDays = 0;
    int RewardedAdsCooldown = 0;
    int RewardedWatchedCounter = 0;
    int RewardedWatchedTotal = 0;
    int SessionCount = 0;
    Dictionary<RewardedPlacementType, PlacementData> RewardedPlacements;
    int InterstitialWatched = 0;
    int BannerWatched = 0;
    // The NullableText fields need no flag for "not set": they start empty, and an empty one is
    // saved as null.
    NullableText RegAppVersion;
    NullableText CurrentVersion;
    int CurrentBuild = 0;
    int LastSavedTimestamp = 0;
    NullableText PlayerId;
    NullableText SelectedSkin;
    bool RateUsPressed = false;
    bool CoinsConfigFlagSet = false;

    // Server rewards and the offers of the lose screen
    List<Ref<RemoteRewardPackage>> PendingRemoteRewards;
    int NoHeartsOfferRefreshTimestamp = 0;
    List<NoAdsHistoryData> LastNoAdsOfferHistory;
    List<NoAdsHistoryData> SkippedOffers;
    List<GameLostOfferType> LastOfferOrders;
    bool IsSkippedOfferShowing = false;
    bool FirstLaunch = true;  // until the first session has entered the game

    // Economy, counters and calendar
    List<int> BoostersAmount = List<int>::Filled(BoosterCount);
    // Runs parallel to BoostersAmount, with the same index for the same booster. The flag is
    // separate from the count, so using up the last one does not clear it by itself.
    List<bool> BoostersAcquired = List<bool>::Filled(BoosterCount);
    bool RowRemoveEnabled = false;
    bool DefaultRowRemoveEnabled = false;
    int Coins = 0;
    int Tickets = 0;
    // These are not the hearts of a level in play, which are in HeartsRemaining of its
    // LevelProgress and are what HeartRestorer raises.
    int Energy = 0;           // hearts
    int EnergyTimestamp = 0;  // from which the refill counts
    bool EnergyFreeClaimed = false;
    int LevelStartCount = 0;
    int TotalCompleteCount = 0;  // decides between this record and a cloud copy
    int BiggestCombo = 0;
    int NonRestartCompleteCount = 0;
    int RegularCompleteCount = 0;
    bool WasTickets = false;                          // has ever held one
    Dictionary<std::string, int> RewardedAdProgress;  // ads watched for a locked item
    HashSet<std::string> PurchasedBundles;
    HashSet<std::string> PurchasedStories;
    Dictionary<std::string, List<bool>> CalendarClaimedRewards;
    int CalendarUnclaimedRewards = 0;
    // Counts whole days, unlike the timestamps, so seconds must be divided by 86400 before the two
    // are compared: 172800 seconds is day 2.
    int LastSeenCalendarDay = 0;  // days since 1970
    Dictionary<std::string, int> PictureCompleteCount;
    // The type is written with its namespace because the field has the same name, which would
    // otherwise hide the type inside this struct. The same holds for the other fields written this
    // way.
    Code::NewLevelHistory NewLevelHistory;
    bool StartTutorialCompleted = false;
    HashSet<std::string> PurchasedSkins;
    HashSet<std::string> GiftSkins;

    // Levels and daily quests
    HashSet<std::string> LevelsBeingRestarted;
    // The dictionary holds references to the progress objects, so code that keeps such a Ref and
    // changes the object changes what the next save writes. Secret and calendar levels have
    // dictionaries of their own below, so a level must be looked up in the one for its kind.
    Dictionary<std::string, Ref<Code::LevelProgress>> LevelProgress;
    // Kept apart from LevelProgress: adding an id here does not remove the level's unfinished
    // board there. Being a set, it holds a level once however often it is completed.
    HashSet<std::string> CompletedLevels;
    int ActiveMainLevelsCount = 0;
    Code::SecretLevelState SecretLevelState;
    Dictionary<std::string, Ref<Code::LevelProgress>> SecretLevelProgress;
    HashSet<std::string> CompletedSecretLevels;
    int DailyQuestIndex = 0;
    int DailyQuestRefreshTime = 0;
    List<Ref<Code::DailyQuestProgress>> DailyQuestProgress;
    bool AllDailyCompleted = false;
    int DailyStreakProgress = 0;
    int DailyStreakCompletedRefreshTime = 0;
    // An entry can exist while the LevelProgress inside it is still null, so a reader has to check
    // both. The board of a story's level is held there and not in the dictionary of ordinary
    // levels.
    Dictionary<std::string, Ref<StoryProgress>> StoriesProgress;
    HashSet<std::string> CompletedStories;
    Dictionary<std::string, Ref<Code::LevelProgress>> CalendarLevelProgress;
    HashSet<int> CompletedCalendarDays;  // days since 1970

    // Events, collections, skins and offers; the progress of an event is filed under its remote id
    Dictionary<std::string, Ref<Code::CommonEventProgress>> CommonEventProgress;
    Dictionary<std::string, Ref<Code::CommonKeysEventProgress>> CommonKeysEventProgress;
    Dictionary<std::string, Ref<BookEventProgress>> BookEventsProgress;
    Dictionary<std::string, Ref<PassEventProgress>> PassEventsProgress;
    Dictionary<std::string, Ref<ChainedOfferProgress>> ChainedOffersProgress;
    Dictionary<std::string, Ref<TravelEventProgress>> TravelEventsProgress;
    Dictionary<std::string, Ref<LinesEventProgress>> LinesEventsProgress;
    bool LinesTutorialCompleted = false;
    Dictionary<std::string, Ref<TournamentEventProgress>> TournamentEventsProgress;
    Dictionary<std::string, Ref<LeaguesEventProgress>> LeaguesEventsProgress;
    Dictionary<std::string, Ref<DiggingEventProgress>> DiggingEventsProgress;
    Dictionary<std::string, int> PremiumPricedEventBracketIndex;
    TournamentStatisticsData TournamentStatistics;
    // Each collection carries its own level boards and its own set of completed levels, separate
    // from LevelProgress and CompletedLevels above.
    Dictionary<std::string, Ref<CollectionProgress>> CollectionsProgress;
    HashSet<std::string> LikedLevels;
    HashSet<std::string> CompletedTutorials;
    // This set and ViewedSkins are independent: adding an id to one does not take it out of the
    // other.
    HashSet<std::string> NewSkins;
    HashSet<std::string> ViewedSkins;
    HashSet<std::string> CollectionsFromEvents;
    HashSet<std::string> SeenCollections;
    HashSet<std::string> UnseenCollectionsWindows;
    HashSet<std::string> AcquiredCollections;
    HashSet<std::string> CompletedEvents;  // remote ids
    // A list, unlike the sets around it, so it keeps the order of its entries and can hold the
    // same id more than once.
    List<std::string> PurchasedOffers;
    Dictionary<std::string, int> CompletedGameEventIds;
    HashSet<std::string> RowedLevels;
    int RowRemoveAnimationsSeen = 0;
    List<std::string> NewSkinsForWindow;
    Dictionary<std::string, Ref<EventInfo>> Events;
    Dictionary<std::string, int> RemoteEventStartCounts;
    Dictionary<std::string, int> OfferPurchaseCounts;
    // A level with no entry has nothing recorded, which a reader has to tell apart from a stored
    // 0.
    Dictionary<std::string, int> LevelMinFails;

    // Features of the menu
    bool HasSeenStories = false;
    bool HasSeenStoriesWindow = false;
    bool HasSeenGalleryRowWindow = false;
    bool NeedToShowStoriesWindow = false;
    bool PiggyPurchased = false;
    int WheelProgress = 0;
    int WheelClaimedAmount = 0;
    int PiggyCoins = 0;
    int PreviousPiggyCoins = 0;
    int PiggyEndTimeStamp = 0;
    int PiggyClaimedAmount = 0;
    bool PiggyFilledPopupShowed = false;
    bool PiggyCardViewed = false;
    int TileRushFirstStartTimeStamp = 0;
    int TileRushEndTimeStamp = 0;
    int TileRushIndex = 0;
    int TileRushProgress = 0;
    int TileRushClaimedTiles = 0;
    Dictionary<std::string, Ref<AchievementProgress>> AchievementsProgress;
    int ClaimedAchievements = 0;
    // The key is the tag's number, so renumbering LevelTag would put the sets of existing saves
    // under other tags.
    Dictionary<int, HashSet<std::string>> CompletedLevelsByTag;  // by LevelTag
    List<BadgeRewardData> GainedBadges;
    bool HasUnseenBadges = false;
    bool HasUnseenCups = false;
    // A single reference instead of a dictionary, so the model has room for the progress of one
    // such event at a time.
    Ref<Code::LavaEventProgress> LavaEventProgress;  // null until the event starts
    Dictionary<std::string, int> PopupLastShownTimes;
    HashSet<std::string> MarkCompleteStories;
    HashSet<std::string> MarkCompleteCollections;
    // Starts with 10 zeros, at indices 0 to 9, so an entry can be raised without first being
    // added.
    List<int> PlatformAchievementProgress = List<int>::Filled(PlatformAchievementCount);
    // Records kinds of events, not single ones: a second event of the same kind adds nothing.
    HashSet<EventDataType> EventsBeenPlayed;

    // Ad pacing and revenue
    int ExtendedIntersCooldownSetTimestamp = 0;
    int ExtendedIntersPlacementsDelaysIndex = 0;
    int ExtendedIntersPlacementsLastTimestamp = 0;
    int LastRewardedCoinsTimestamp = 0;
    bool RewardedCoinsShowNotify = false;
    bool RewardedCoinsShowNotifySet = false;
    // Both revenues are kept as text, so they must be parsed before any arithmetic.
    NullableText FirstInterRevenue;
    NullableText FirstRewardedRevenue;

    // The level to continue
    NullableText ContinueLevelId;
    // The braces set the value to zero; no named value can be used here, because the enum is only
    // declared above.
    LevelType ContinueLevelType{};
    NullableText ContinuePlaymodeId;
    int ContinueStoryIndex = 0;
    int SavedSecretRefreshTime = 0;

    // Tutorial, identity history and return bonus
    int NewStartTutorsCompleted = 0;
    bool TutorialLevelsCompleted = false;
    bool CompletedAtLeastOneNormalLevel = false;
    // A set keeps no order, so it can tell whether an id was ever added but not which came first.
    HashSet<std::string> PlayerIdHistory;
    int ReturnBonusPendingAbsenceSeconds = 0;
    List<std::string> ReturnBonusPendingCollections;

    // A new field must be added here as well as declared above, or it will not be saved. Since
    // names serve as keys, renaming a field cuts it off from the value in existing saves.
    RECORD(Version, RegDateTimeStamp, PrevActiveDateTimeStamp, ActiveDays, RewardedAdsCooldown, RewardedWatchedCounter,
           RewardedWatchedTotal, SessionCount, RewardedPlacements, InterstitialWatched, BannerWatched, RegAppVersion,
           CurrentVersion, CurrentBuild, LastSavedTimestamp, PlayerId, SelectedSkin, RateUsPressed, CoinsConfigFlagSet,
           PendingRemoteRewards, NoHeartsOfferRefreshTimestamp, LastNoAdsOfferHistory, SkippedOffers, LastOfferOrders,
           IsSkippedOfferShowing, FirstLaunch, BoostersAmount, BoostersAcquired, RowRemoveEnabled,
           DefaultRowRemoveEnabled, Coins, Tickets, Energy, EnergyTimestamp, EnergyFreeClaimed, LevelStartCount,
           TotalCompleteCount, BiggestCombo, NonRestartCompleteCount, RegularCompleteCount, WasTickets,
           RewardedAdProgress, PurchasedBundles, PurchasedStories, CalendarClaimedRewards, CalendarUnclaimedRewards,
           LastSeenCalendarDay, PictureCompleteCount, NewLevelHistory, StartTutorialCompleted, PurchasedSkins,
           GiftSkins, LevelsBeingRestarted, LevelProgress, CompletedLevels, ActiveMainLevelsCount, SecretLevelState,
           SecretLevelProgress, CompletedSecretLevels, DailyQuestIndex, DailyQuestRefreshTime, DailyQuestProgress,
           AllDailyCompleted, DailyStreakProgress, DailyStreakCompletedRefreshTime, StoriesProgress, CompletedStories,
           CalendarLevelProgress, CompletedCalendarDays, CommonEventProgress, CommonKeysEventProgress,
           BookEventsProgress, PassEventsProgress, ChainedOffersProgress, TravelEventsProgress, LinesEventsProgress,
           LinesTutorialCompleted, TournamentEventsProgress, LeaguesEventsProgress, DiggingEventsProgress,
           PremiumPricedEventBracketIndex, TournamentStatistics, CollectionsProgress, LikedLevels, CompletedTutorials,
           NewSkins, ViewedSkins, CollectionsFromEvents, SeenCollections, UnseenCollectionsWindows, AcquiredCollections,
           CompletedEvents, PurchasedOffers, CompletedGameEventIds, RowedLevels, RowRemoveAnimationsSeen,
           NewSkinsForWindow, Events, RemoteEventStartCounts, OfferPurchaseCounts, LevelMinFails, HasSeenStories,
           HasSeenStoriesWindow, HasSeenGalleryRowWindow, NeedToShowStoriesWindow, PiggyPurchased, WheelProgress,
           WheelClaimedAmount, PiggyCoins, PreviousPiggyCoins, PiggyEndTimeStamp, PiggyClaimedAmount,
           PiggyFilledPopupShowed, PiggyCardViewed, TileRushFirstStartTimeStamp, TileRushEndTimeStamp, TileRushIndex,
           TileRushProgress, TileRushClaimedTiles, AchievementsProgress, ClaimedAchievements, CompletedLevelsByTag,
           GainedBadges, HasUnseenBadges, HasUnseenCups, LavaEventProgress, PopupLastShownTimes, MarkCompleteStories,
           MarkCompleteCollections, PlatformAchievementProgress, EventsBeenPlayed, ExtendedIntersCooldownSetTimestamp,
           ExtendedIntersPlacementsDelaysIndex, ExtendedIntersPlacementsLastTimestamp, LastRewardedCoinsTimestamp,
           RewardedCoinsShowNotify, RewardedCoinsShowNotifySet, FirstInterRevenue, FirstRewardedRevenue,
           ContinueLevelId, ContinueLevelType, ContinuePlaymodeId, ContinueStoryIndex, SavedSecretRefreshTime,
           NewStartTutorsCompleted, TutorialLevelsCompleted, CompletedAtLeastOneNormalLevel, PlayerIdHistory,
           ReturnBonusPendingAbsenceSeconds, ReturnBonusPendingCollections);

    // Has to be declared, because the deleted copy constructor below stops the compiler from
    // providing a default one.
    PlayerModel();
    // A copy would share the progress objects behind the Refs, so changes to one model would show
    // in the other. Deleting the copy also leaves the model without a move, so it is passed by
    // reference or pointer.
    PlayerModel(const PlayerModel&) = delete;
    PlayerModel& operator=(const PlayerModel&) = delete;
    ~PlayerModel();
};

}  // namespace Code
