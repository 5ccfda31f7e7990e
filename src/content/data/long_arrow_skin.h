/*
 * Describes two looks for arrows that span several cells, both derived from an empty common base,
 * so that a skin of either kind can be held through it. The bending kind is assembled from
 * direction sprites, body links and connectors. The straight kind is built from wagons, with
 * separate artwork for horizontal and vertical lines. Each also carries the timings and particles
 * of its own departure.
 */
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "foundation/prelude.h"
#include "levels/data/data_model.h"

namespace Code {

class ConnectorView;
class ParticleView;

/// The look of arrows that span several cells.
struct LongArrowSkinBase : DataModel {};

/// Long arrows that bend.
struct LongArrowSkin : LongArrowSkinBase {
    // Looked up by direction, so the order must follow the enum; the same goes for
    // ConnectorPositions.
    List<Sprite> DirectionSprites;  ///< heads and tails, by `ArrowDirection`
    List<Sprite> LinkSprites;       ///< each body cell takes one at random
    Sprite Connector;
    List<Vector2> ConnectorPositions;  ///< by `ArrowDirection`
    Template<ConnectorView> ConnectorViewTemplate;
    Template<ParticleView> ParticleViewTemplate;
    float DestroyDelay = 0;
    float ArrowStartDistance = 0.5f;
    // With the defaults, a distance of 0.5 is covered in 0.25, an average speed of 2.
    float ArrowStartDuration = 0.25f;
    float ArrowStartShakeAmount = 0.1f;
    int ArrowStartShakeVibrato = 100;
    // InQuad begins slowly and gathers speed.
    Ease ArrowStartEase = Ease::InQuad;

    DERIVED_RECORD(LongArrowSkinBase, DirectionSprites, LinkSprites, Connector, ConnectorPositions,
                   ConnectorViewTemplate, ParticleViewTemplate, DestroyDelay, ArrowStartDistance, ArrowStartDuration,
                   ArrowStartShakeAmount, ArrowStartShakeVibrato, ArrowStartEase);
};

// The artwork for one orientation: a wagon for each end and a list for those between.
struct StraightLineSkin {
    Sprite MainWagonFirst;
    Sprite MainWagonLast;
    List<Sprite> MiddleWagons;
    Vector2 WagonSpriteOffset{};

    RECORD(MainWagonFirst, MainWagonLast, MiddleWagons, WagonSpriteOffset);
};

/// Straight long arrows, drawn as trains.
struct StraightArrowSkin : LongArrowSkinBase {
    StraightLineSkin HorizontalLineSkin;
    StraightLineSkin VerticalLineSkin;
    // With a value of 2, an arrow of six cells takes three wagons.
    int SegmentLength = 0;  ///< cells for each wagon
    float MoveDelay = 0;
    float DelayBetweenEachSegment = 0;
    // By default the train speeds up, from 10 to 24. The start and the end each have their own
    // easing.
    float StartMoveSpeed = 10;
    float EndMoveSpeed = 24;
    Ease StartMoveEase{};
    Ease EndMoveEase{};
    Template<ParticleView> ParticleViewTemplate;
    // One named offset for each direction, so unlike the lists of LongArrowSkin these don't depend
    // on the enum's order.
    Vector2 ParticleOffsetUp{};
    Vector2 ParticleOffsetDown{};
    Vector2 ParticleOffsetLeft{};
    Vector2 ParticleOffsetRight{};
    Template<ParticleView> SnowParticleViewTemplate;

    DERIVED_RECORD(LongArrowSkinBase, HorizontalLineSkin, VerticalLineSkin, SegmentLength, MoveDelay,
                   DelayBetweenEachSegment, StartMoveSpeed, EndMoveSpeed, StartMoveEase, EndMoveEase,
                   ParticleViewTemplate, ParticleOffsetUp, ParticleOffsetDown, ParticleOffsetLeft, ParticleOffsetRight,
                   SnowParticleViewTemplate);
};

}  // namespace Code
