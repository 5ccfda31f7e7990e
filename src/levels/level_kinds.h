#pragma once

#include "foundation/injection/service.h"
#include "levels/level_type.h"

namespace Code {

struct GetFirstLevelResult;
struct LevelProgress;
struct LevelProgressPayload;

/// What a kind of level that an event or a tab owns answers for the catalogue, which knows the gallery's, the secret
/// and the stories' levels itself. The owner's area implements it; the composition root files it under its kind.
class ILevelKind {
public:
    using Records = Dictionary<std::string, Ref<LevelProgress>>;

    virtual ~ILevelKind() = default;

    /// Where the owner keeps its levels' records; null when it has none.
    virtual Records* FindRecords(const LevelProgressPayload& level) const = 0;
    virtual bool IsLevelCompleted(const LevelProgressPayload& level) const = 0;
    /// Counts from 1.
    virtual int GetLevelNumber(const LevelProgressPayload& level) const = 0;
    /// Records a first win with the level's owner.
    virtual void MarkLevelComplete(const LevelProgressPayload& level) = 0;
    /// The levels of `owner` that the win screen may suggest, in order; a kind that suggests none keeps this.
    virtual List<std::string> LevelsToSuggest(const LevelProgressPayload& owner) const { return {}; }
};

/// A place beside the gallery where levels wait to be played: the running events, the active collections.
class ILevelSource {
public:
    virtual ~ILevelSource() = default;

    /// Appends a result for each level left, and stops once `results` holds `amount`.
    virtual void AddIncompleteLevels(int amount, List<GetFirstLevelResult>& results) const = 0;
};

/// Hears of each won level once it is recorded, before its progress is let go: what it opened waits for the menu.
class ILevelWinFollower {
public:
    virtual ~ILevelWinFollower() = default;

    virtual void FollowLevelWin() = 0;
};

/// Who answers for each kind of level, for the sources of levels to play, and for what follows a win. The areas that
/// own them are above the levels, so each is built on its first use.
class LevelKinds : public Service {
public:
    template <std::derived_from<ILevelKind> Kind>
    void Register(LevelType type) {
        _kinds.Set(type, Lazy<ILevelKind>(&Build<Kind, ILevelKind>));
    }
    /// Sources are asked in the order of adding.
    template <std::derived_from<ILevelSource> Source>
    void AddSource() {
        _sources.Add(Lazy<ILevelSource>(&Build<Source, ILevelSource>));
    }
    /// Followers hear in the order of adding.
    template <std::derived_from<ILevelWinFollower> Follower>
    void AddWinFollower() {
        _winFollowers.Add(Lazy<ILevelWinFollower>(&Build<Follower, ILevelWinFollower>));
    }

    /// Null for a kind that nobody registered.
    ILevelKind* Find(LevelType type) const;
    void AddIncompleteLevels(int amount, List<GetFirstLevelResult>& results) const;
    void FollowLevelWin() const;

private:
    template <class Interface>
    class Lazy {
    public:
        Lazy() = default;
        explicit Lazy(Ref<Interface> (*build)()) : _build(build) {}
        Interface& Get() const {
            if (!_built) _built = _build();
            return *_built;
        }

    private:
        Ref<Interface> (*_build)() = nullptr;
        mutable Ref<Interface> _built;
    };

    template <class Class, class Interface>
    static Ref<Interface> Build() {
        return IFactory<Service>().Resolve<Class>();
    }

    Dictionary<LevelType, Lazy<ILevelKind>> _kinds;
    List<Lazy<ILevelSource>> _sources;
    List<Lazy<ILevelWinFollower>> _winFollowers;
};

}  // namespace Code
