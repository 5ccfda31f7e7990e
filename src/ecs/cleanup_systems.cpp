/*
 * Ends the life of entities and marks that are meant to be short-lived, context by context.
 * DestroyAllWith removes the whole entity that carries a component, while RemoveFromAll takes off
 * the component and leaves its entity. Each context has a Cleanup component, which other systems
 * set on an entity they are done with, as the bomb code does with a burnt fuse; groups can exclude
 * it until the entity goes.
 */
#include "ecs/cleanup_systems.h"

#include "ecs/easter_baskets_context.h"
#include "ecs/input_context.h"
#include "ecs/item_context.h"
#include "ecs/level_image_context.h"
#include "ecs/reveal_color_context.h"
#include "ecs/tweeners_context.h"
#include "ecs/view_context.h"

namespace Code {

REGISTER_SERVICE(EasterBasketsCleanupSystems);
REGISTER_SERVICE(InputCleanupSystems);
REGISTER_SERVICE(ItemCleanupSystems);
REGISTER_SERVICE(LevelImageCleanupSystems);
REGISTER_SERVICE(RevealColorCleanupSystems);
REGISTER_SERVICE(TweenersCleanupSystems);
REGISTER_SERVICE(ViewCleanupSystems);

void EasterBasketsCleanupSystems::Cleanup() {
    _context.DestroyAllWith(EasterBasketsComponentsLookup::Cleanup);
}

void InputCleanupSystems::Cleanup() {
    // Clicks and drops are entities of their own, so the whole entity goes once the frame's
    // systems have had their chance to read it.
    _context.DestroyAllWith(InputComponentsLookup::ItemDropped);
    _context.DestroyAllWith(InputComponentsLookup::WorldCellClicked);
    _context.DestroyAllWith(InputComponentsLookup::SelectedItemClicked);
    _context.DestroyAllWith(InputComponentsLookup::ItemClicked);
    _context.DestroyAllWith(InputComponentsLookup::Cleanup);
}

void ItemCleanupSystems::Cleanup() {
    _context.DestroyAllWith(ItemComponentsLookup::Cleanup);
    // Merged and Dropped sit on items that live on, so only the mark is taken off.
    _context.RemoveFromAll(ItemComponentsLookup::Merged);
    _context.DestroyAllWith(ItemComponentsLookup::BombUsed);
    _context.RemoveFromAll(ItemComponentsLookup::Dropped);
    _context.DestroyAllWith(ItemComponentsLookup::BaseColorSpawned);
}

void LevelImageCleanupSystems::Cleanup() {
    _context.DestroyAllWith(LevelImageComponentsLookup::Cleanup);
}

void RevealColorCleanupSystems::Cleanup() {
    _context.DestroyAllWith(RevealColorComponentsLookup::Cleanup);
    _context.DestroyAllWith(RevealColorComponentsLookup::RequestRevealColor);
    // Unlike the requests around it, this mark leaves its entity in place.
    _context.RemoveFromAll(RevealColorComponentsLookup::UnlockedOrganically);
    _context.DestroyAllWith(RevealColorComponentsLookup::UpdateScroll);
}

void TweenersCleanupSystems::Cleanup() {
    _context.DestroyAllWith(TweenersComponentsLookup::Cleanup);
}

void ViewCleanupSystems::Cleanup() {
    _context.DestroyAllWith(ViewComponentsLookup::Cleanup);
}

}  // namespace Code
