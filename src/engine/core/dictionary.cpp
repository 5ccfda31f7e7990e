/*
 * Implements a chained hash table that owns its entries. Each entry stands both in `_entries`,
 * which keeps insertion order, and in a chain that starts in `_buckets`, so adding and erasing
 * must update both. There are no buckets until the first entry arrives.
 */
#include "engine/core/dictionary.h"

namespace Engine::Detail {
namespace {

constexpr int FirstBucketCount = 8;

/// Spreads weak hashes, such as those of integers and pointers, over a power-of-two table.
int BucketIndex(size_t hash, int bucketCount) {
    // The shift leaves 31 bits, which fit a non-negative int. The mask acts as a remainder only
    // while the bucket count is a power of two.
    return static_cast<int>((hash * 0x9E3779B97F4A7C15ull) >> 33) & (bucketCount - 1);
}

}  // namespace

OrderedTable::OrderedTable() = default;

OrderedTable::OrderedTable(const OrderedTable& other) : OrderedTable() {
    for (const Entry* entry : other._entries) Append(entry->Clone(), entry->Hash);
}

OrderedTable::OrderedTable(OrderedTable&& other) noexcept = default;

// The parameter is already a separate table, so swapping suffices: it takes the old entries away
// and deletes them when it is destroyed.
OrderedTable& OrderedTable::operator=(OrderedTable other) noexcept {
    std::swap(_entries, other._entries);
    std::swap(_buckets, other._buckets);
    return *this;
}

OrderedTable::~OrderedTable() {
    Clear();
}

OrderedTable::Entry*& OrderedTable::Head(size_t hash) {
    return _buckets[BucketIndex(hash, _buckets.Count())];
}

OrderedTable::Entry* OrderedTable::Bucket(size_t hash) const {
    return _buckets.IsEmpty() ? nullptr : _buckets[BucketIndex(hash, _buckets.Count())];
}

void OrderedTable::Append(Entry* entry, size_t hash) {
    // Keeps at most one entry per bucket on average: the ninth entry turns 8 buckets into 16.
    // Chains are rebuilt from the stored hashes, and the entries themselves stay where they are.
    if (Count() >= _buckets.Count()) {
        _buckets = List<Entry*>::Filled(std::max(FirstBucketCount, _buckets.Count() * 2));
        for (Entry* old : _entries) old->NextInBucket = std::exchange(Head(old->Hash), old);
    }
    entry->Hash = hash;
    entry->NextInBucket = std::exchange(Head(hash), entry);
    _entries.Add(entry);
}

void OrderedTable::Erase(Entry* entry) {
    // Walks the links themselves, so the head of a chain needs no special case. The entry must
    // belong to this table, or the walk runs past the end of the chain.
    Entry** link = &Head(entry->Hash);
    while (*link != entry) link = &(*link)->NextInBucket;
    *link = entry->NextInBucket;
    _entries.Remove(entry);
    delete entry;
}

void OrderedTable::Clear() {
    if (_entries.IsEmpty()) return;
    std::fill_n(_buckets.Data(), _buckets.Count(), nullptr);
    while (!_entries.IsEmpty()) delete _entries.RemoveLast();
}

}  // namespace Engine::Detail
