/*
 * Keeps the table that tells whether a life is still running. `BeginLife` hands out a slot with
 * its current generation, and `Lifetime::End` raises that generation, so ids taken earlier stop
 * matching. An `Object` enters itself as the owner of its slot, and a retired one loses its life
 * at once but its memory only in `FreeRetired`.
 */
#include "engine/core/object.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

constexpr uint32_t ForeverGeneration = LifeId::Forever().Generation;

struct LifeTable {
    // Slot 0 belongs to `LifeId::Forever` and never enters `FreeSlots`. Its generation stays 1, so
    // a default id, with generation 0, is never alive.
    std::vector<uint32_t> Generations{ForeverGeneration};
    std::vector<uint32_t> FreeSlots;
    /// For each slot, the object whose life it is; null for a lifetime of no object, and for a free slot.
    std::vector<const Object*> Owners{nullptr};
    std::vector<Object*> Retired;
};

/// Never freed, since static objects may end their lives in any order.
LifeTable& Lives() {
    static auto* table = new LifeTable;
    return *table;
}

LifeId BeginLife() {
    LifeTable& lives = Lives();
    if (lives.FreeSlots.empty()) {
        lives.FreeSlots.push_back(static_cast<uint32_t>(lives.Generations.size()));
        lives.Generations.push_back(1);
        lives.Owners.push_back(nullptr);
        // Growing the vector may move its storage, and `IsAlive` reads through this pointer.
        LifeId::Generations = lives.Generations.data();
    }
    const uint32_t slot = lives.FreeSlots.back();
    lives.FreeSlots.pop_back();
    return {slot, lives.Generations[slot]};
}

}  // namespace

constinit const uint32_t* LifeId::Generations = &ForeverGeneration;

Lifetime::Lifetime() : _id(BeginLife()) {}

void Lifetime::End() {
    if (!IsAlive()) return;
    // An id {3, 1} goes dead as slot 3 moves to generation 2, and the slot's next life is {3, 2}.
    // The check above keeps a second `End` from ending that new life or freeing the slot twice.
    ++Lives().Generations[_id.Slot];
    Lives().Owners[_id.Slot] = nullptr;
    Lives().FreeSlots.push_back(_id.Slot);
}

void Lifetime::Renew() {
    End();
    _id = BeginLife();
}

int Lifetime::Count() {
    return static_cast<int>(Lives().Generations.size() - Lives().FreeSlots.size()) - 1;
}

std::map<std::string, int> Lifetime::Census() {
    const LifeTable& lives = Lives();
    std::vector<bool> free(lives.Generations.size());
    for (const uint32_t slot : lives.FreeSlots) free[slot] = true;
    // Names are made once for each class, not once for each object.
    std::unordered_map<std::type_index, std::pair<const std::type_info*, int>> byType;
    int ownerless = 0;
    for (size_t slot = 1; slot < lives.Generations.size(); ++slot) {
        if (free[slot]) continue;
        if (const Object* owner = lives.Owners[slot]) {
            auto& [type, count] = byType[typeid(*owner)];
            type = &typeid(*owner);
            ++count;
        } else {
            ++ownerless;
        }
    }
    std::map<std::string, int> counts;
    if (ownerless > 0) counts[""] = ownerless;
    // Added, not assigned, so that classes with the same name are summed.
    for (const auto& [index, entry] : byType) counts[FullTypeName(*entry.first)] += entry.second;
    return counts;
}

Object::Object() {
    Lives().Owners[_lifetime.Id().Slot] = this;
}

Object::~Object() = default;

void Object::Retire(Object* object) {
    object->EndLife();
    Lives().Retired.push_back(object);
}

void Object::FreeRetired() {
    // A destructor may retire further objects.
    std::vector<Object*>& retired = Lives().Retired;
    while (!retired.empty()) {
        Object* object = retired.back();
        // Taken off before the delete, because the destructor may push onto this same list.
        retired.pop_back();
        delete object;
    }
}

std::shared_ptr<Object> Detail::Share(Object* object) {
    return {object, &Object::Retire};
}

KeptOwner::KeptOwner(const Owner& owner) : _life(owner._life) {
    // The object is touched only while its life runs, since the pointer may dangle afterwards.
    // Owners made from a `Lifetime` or a `Handle` carry no object, so only their id is kept.
    if (owner._object && owner.IsAlive()) _kept = owner._object->weak_from_this().lock();
}

KeptOwner::KeptOwner(const KeptOwner&) = default;
KeptOwner& KeptOwner::operator=(const KeptOwner&) = default;
KeptOwner::~KeptOwner() = default;

}  // namespace Engine
