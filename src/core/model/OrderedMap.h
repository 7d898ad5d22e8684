#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

namespace lumarix {

/// A map that is walked in the order its keys were first added. Adding a key leaves references to values valid.
template <class Key, class Value>
class OrderedMap {
public:
    /// The value under `key`, added at the end when there is none.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = positions.try_emplace(key, entries.size());
        if (isNew) entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    const Value* Find(const Key& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool contains(const Key& key) const { return positions.contains(key); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::deque<std::pair<Key, Value>> entries;
    std::unordered_map<Key, std::size_t> positions;
};

}  // namespace lumarix
