/*
 * Looks up and stores built meshes by key, with one clock that stamps an entry whenever it is
 * found or added. When a new key meets a full map, the stalest entries are dropped and their
 * meshes kept as spares for later keys. A returned mesh therefore keeps its contents only until a
 * later Add.
 */
#include "engine/render/MeshMemo.h"

#include <algorithm>

namespace eng {

size_t MeshMemo::Key::Hash() const {
    // FNV-1a over the words: cheap, and keys differ in many bits anyway.
    uint64_t h = 1469598103934665603ull;
    // size_ goes on counting past kMaxWords, so the cap keeps the read inside the array.
    size_t n = std::min(size_, kMaxWords);
    for (size_t i = 0; i < n; ++i) {
        h ^= words_[i];
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h ^ (h >> 32));
}

const WorldMesh* MeshMemo::Find(const Key& key) {
    if (!key.valid()) return nullptr;
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++clock_;
    return it->second.mesh.get();
}

WorldMesh* MeshMemo::Add(const Key& key) {
    if (!key.valid()) return nullptr;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= capacity_) ForgetOldest();
        Entry e;
        if (!spare_.empty()) {
            e.mesh = std::move(spare_.back());
            spare_.pop_back();
        } else {
            e.mesh = std::make_unique<WorldMesh>();
        }
        it = entries_.emplace(key, std::move(e)).first;
    }
    it->second.lastUse = ++clock_;
    // A recycled spare, or a key added a second time, still holds old geometry.
    it->second.mesh->Clear();
    return it->second.mesh.get();
}

void MeshMemo::ForgetOldest() {
    // Drop the older half at once, so a memo that keeps missing sorts rarely.
    std::vector<uint64_t> uses;
    uses.reserve(entries_.size());
    for (auto& [k, e] : entries_) uses.push_back(e.lastUse);
    auto mid = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), mid, uses.end());
    uint64_t cut = *mid;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Stamps are unique, so with 8 entries the cut is the fifth oldest: five go and three
        // stay.
        if (it->second.lastUse <= cut) {
            if (spare_.size() < capacity_) spare_.push_back(std::move(it->second.mesh));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
