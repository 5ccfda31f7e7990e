/*
 * Tracks which components an entity holds in a bit mask, apart from the boxes that store their
 * values, and tells the context after each change. Writing a value checks that the entity is still
 * in its context, fills the box, then sets the bit. Removal clears only the bit, so the box is
 * there to reuse.
 */
#include "engine/entities/entity.h"

#include "engine/entities/context.h"

namespace Engine {

void Entity::SetFlag(int index, bool value) {
    if (value == Has(index)) return;
    if (!value) return Remove(index);
    RequireWritable();
    Hold(index);
}

void Entity::Remove(int index) {
    RequirePresent(index);
    _held.Remove(index);
    _context->OnChanged(*this, index);
}

void Entity::Destroy() {
    if (IsInContext()) _context->DestroyEntity(*this);
}

std::unique_ptr<Entity::AnyBox>& Entity::BoxToWrite(int index) {
    RequireWritable();
    if (index >= std::ssize(_boxes)) _boxes.resize(index + 1);
    return _boxes[index];
}

void Entity::Hold(int index) {
    // Adding a bit that is already set changes nothing, but the context is still told, which is
    // how a replacement gets noticed.
    _held.Add(index);
    _context->OnChanged(*this, index);
}

void Entity::RequireAbsent(int index) const {
    if (!Has(index)) return;
    throw EntityException("The entity already has " + _context->NameOf(index), "Replace the component instead.");
}

void Entity::RequirePresent(int index) const {
    if (Has(index)) return;
    throw EntityException("The entity has no " + _context->NameOf(index), "Test for the component first.");
}

void Entity::RequireWritable() const {
    if (!IsInContext()) throw EntityException("A destroyed entity cannot take components", "Test its handle first.");
}

}  // namespace Engine
