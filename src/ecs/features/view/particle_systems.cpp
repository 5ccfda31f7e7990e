/*
 * Plays one-off effects on request and keeps a changing set of glints on the board. A request is
 * an item with a particle type and a position: it is given a view and a timer, and once the timer
 * is gone the item is marked for cleanup and its view recycled. Glints take no part in that. They
 * live in a list of their own with their own countdown, beside a table of taken cells that has to
 * agree with the list.
 */
#include "ecs/features/view/particle_systems.h"

#include "content/configs/configs_provider.h"
#include "content/configs/merge_field_config.h"
#include "content/configs/sound_clip.h"
#include "ecs/level_context.h"
#include "ecs/rules/arrow_moves.h"
#include "engine/core/time.h"
#include "events/book/book_event.h"
#include "foundation/pools/object_pool.h"
#include "foundation/utils/random_extensions.h"
#include "levels/data/level_data.h"
#include "levels/level_type.h"
#include "ui/audio/audio_controller.h"
#include "ui/audio/haptics_controller.h"
#include "views/level/board/item_factory.h"
#include "views/level/board/particle_view.h"

namespace Code {
namespace {

// The cleanup mark takes the item out of the group of playing items, so its view is not returned a
// second time.
void EndParticle(ItemEntity& item) {
    item.isCleanup(true);
    if (const auto view = item.ParticleView()) view->RecycleView();
}

}  // namespace

REGISTER_SERVICE(CreateParticleSystem);
REGISTER_SERVICE(CleanupParticleViewSystem);
REGISTER_SERVICE(UpdateGoldSparkParticlesSystem);

void CreateParticleSystem::Execute() {
    for (const auto request : _requests) {
        const ParticleType type = request->ParticleType();
        const auto view = Spawn(type, request->ItemPosition());
        if (!view) continue;
        // Storing the view takes the item out of the requests, so an effect is started once. The
        // timer has to follow in the same pass, because CleanupParticleViewSystem ends an item
        // that has a view but no timer.
        request->ReplaceParticleView(view);
        view->SetCue(request->hasAudioDelay() ? request->AudioDelay() : 0);
        request->ReplaceTimer(view->GetDuration(), view->GetDuration());
        view->PlayParticle();

        if (request->hasAudioDelay()) {
            // The type is copied into the callback, so the delayed sound does not depend on the
            // request still being there.
            const Tween sound = Tweens::DelayedCall(this, request->AudioDelay(), [this, type] { PlaySound(type); });
            EcsExtensions::AddTweenToManualUpdate(_board.Tweeners, sound, true);
        } else {
            PlaySound(type);
        }
    }
}

Handle<ParticleView> CreateParticleSystem::Spawn(ParticleType type, Vector2 position) const {
    switch (type) {
        case ParticleType::HammerBooster: return _factory.SpawnHammerBoosterParticleView(position);
        case ParticleType::BombBooster: return _factory.SpawnBombBoosterParticleView(position);
        case ParticleType::ArrowExplosion: return _factory.SpawnArrowExplosionParticleView(position);
        case ParticleType::PumpkinBomb: return _factory.SpawnPumpkinBombBoosterParticleView(position);
    }
    return nullptr;
}

// An arrow explosion has no sound here, only the light haptic. Both bomb types share one sound and
// the heavy haptic.
void CreateParticleSystem::PlaySound(ParticleType type) const {
    const bool isBomb = type == ParticleType::BombBooster || type == ParticleType::PumpkinBomb;
    if (isBomb) _board.Audio.PlayBombBoosterSound();
    if (type == ParticleType::HammerBooster) _board.Audio.PlayHammerBoosterSound();
    HapticsController::PlayHaptic(isBomb ? HapticType::Heavy : HapticType::Light);
}

void CleanupParticleViewSystem::Execute() {
    for (const auto item : _playing) {
        if (!item->hasTimer()) EndParticle(*item);
    }
}

void CleanupParticleViewSystem::TearDown() {
    for (const auto item : _playing) EndParticle(*item);
}

void UpdateGoldSparkParticlesSystem::Initialize() {
    // One entry for each source colour of the level, all free. It must be filled before the first
    // spawn, which looks cells up in it by CellIndex.
    _takenPositions = List<bool>::Filled(_board.Level.LevelData()->SourceColors.Count(), false);
    _board.Cells.ReplaceSparkleParticlesList({});
}

void UpdateGoldSparkParticlesSystem::Execute() {
    // Expiring comes first, so a slot and a cell freed now can be used again in the same run. With
    // 50 glinting cells and 28 sparks left, up to two are added; with 12 cells and 12 sparks,
    // none.
    ExpireSparks();
    if (_data.Count() < std::min(_glinting.Count(), MaxSparks)) SpawnSparks();
}

void UpdateGoldSparkParticlesSystem::TearDown() {
    // The list is emptied before the views go back, so a second call would find nothing to
    // recycle.
    for (const ParticleData& data : std::exchange(_data, {})) data.Spark->RecycleView();
}

void UpdateGoldSparkParticlesSystem::ExpireSparks() {
    // Goes backwards, so that removing an entry does not make the loop skip one. Time is tested
    // before it is reduced: a spark with 0.01 seconds left and a step of 0.02 falls to -0.01 and
    // is removed on the next run.
    for (int i = _data.Count() - 1; i >= 0; --i) {
        if (_data[i].TimeLeft > 0) {
            _data[i].TimeLeft -= Time::DeltaTime();
            continue;
        }
        const ParticleData ended = _data.RemoveAt(i);
        ended.Spark->RecycleView();
        _takenPositions[ended.CellIndex] = false;
        _board.Cells.SparkleParticlesList().Remove(ended.Spark);
    }
}

void UpdateGoldSparkParticlesSystem::SpawnSparks() {
    _validPositions.Clear();
    for (const auto cell : _glinting) {
        // A cell qualifies if it has no spark yet and SparkOf finds a template for it, which is
        // why the template is not tested again below.
        if (!_takenPositions[cell->CellIndex()] && SparkOf(*cell)) _validPositions.Add(cell);
    }
    // Without the shuffle, the first cells of the group would take the free slots whenever there
    // are more candidates than room.
    RandomExtensions::Shuffle(_validPositions);
    for (const auto& cell : _validPositions) {
        if (_data.Count() == MaxSparks) break;
        const auto spark = ObjectPool::CreatePoolAndSpawn(SparkOf(*cell), nullptr, Vector2(cell->GridPosition()));
        spark->PlayParticle();
        // The random extra lets sparks that start together end apart, and holds the cell a little
        // past the effect: a duration of 1 second becomes 1.1 to 1.6.
        _data.Add({spark, cell->CellIndex(), spark->GetDuration() + Random::Range(0.1f, 0.6f)});
        _takenPositions[cell->CellIndex()] = true;
        _board.Cells.SparkleParticlesList().Add(spark);
    }
}

// Gold wins if a cell is both golden and an event arrow. An event arrow glints only in a book
// event level whose event is present; null keeps the cell out of the candidates.
Template<ParticleView> UpdateGoldSparkParticlesSystem::SparkOf(const LevelImageEntity& cell) const {
    if (cell.isGoldenArrow()) return _board.Configs.FieldConfig->GoldSparkTemplate;
    const LevelContext& level = _board.Level;
    if (cell.isEventArrow() && level.LevelType() == LevelType::BookEvent && level.hasBookEvent()) {
        return level.BookEvent()->Data->GlowParticle;
    }
    return nullptr;
}

}  // namespace Code
