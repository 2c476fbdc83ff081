// Remembers meshes by exactly what they were built from, so many renderers that look the same
// (a volley of bullets, a wave of soldiers in step) build their mesh once and only place it.
//
// A key is the raw 32-bit words of every input (floats by their bits), so a hit always gives
// the very mesh the inputs would have built. The memo holds a bounded number of meshes and
// forgets the least recently used ones when it is full.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/WorldMesh.h"

namespace eng {

class MeshMemo {
public:
    class Key {
    public:
        static constexpr size_t kMaxWords = 64;
        Key() = default;
        // Copies only the words in use (keys are made for every renderer every frame).
        Key(const Key& o) : size_(o.size_), overflow_(o.overflow_) { CopyWords(o); }
        Key& operator=(const Key& o) {
            size_ = o.size_;
            overflow_ = o.overflow_;
            CopyWords(o);
            return *this;
        }
        // Appends one input.
        void Add(uint32_t w) {
            if (size_ < kMaxWords) words_[size_] = w;
            else overflow_ = true;
            ++size_;
        }
        void Add(int32_t v) { Add(static_cast<uint32_t>(v)); }
        void Add(bool b) { Add(static_cast<uint32_t>(b ? 1 : 0)); }
        void Add(float f) {
            uint32_t w;
            std::memcpy(&w, &f, sizeof w);
            Add(w);
        }
        void Add(Vec2 v) { Add(v.x), Add(v.y); }
        void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
        // False when more inputs were added than a key holds (such a mesh is not remembered).
        bool valid() const { return !overflow_; }
        bool operator==(const Key& o) const {
            return size_ == o.size_ && overflow_ == o.overflow_ &&
                   std::memcmp(words_, o.words_, std::min(size_, kMaxWords) * sizeof(uint32_t)) == 0;
        }
        size_t Hash() const;

    private:
        void CopyWords(const Key& o) { std::memcpy(words_, o.words_, std::min(size_, kMaxWords) * sizeof(uint32_t)); }
        // Only the first size_ words are ever read.
        uint32_t words_[kMaxWords];
        size_t size_ = 0;
        bool overflow_ = false;
    };

    explicit MeshMemo(size_t capacity) : capacity_(capacity < 2 ? 2 : capacity) {}

    // The mesh built earlier from `key`, or null.
    const WorldMesh* Find(const Key& key);
    // An empty mesh to build for `key`, remembered from now on; null for an invalid key.
    WorldMesh* Add(const Key& key);
    // Forgets every mesh.
    void Clear() { entries_.clear(); }
    // Meshes remembered now.
    size_t size() const { return entries_.size(); }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const { return k.Hash(); }
    };
    struct Entry {
        std::unique_ptr<WorldMesh> mesh;
        uint64_t lastUse = 0;
    };
    void ForgetOldest();

    size_t capacity_;
    uint64_t clock_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<std::unique_ptr<WorldMesh>> spare_;  // storage of forgotten meshes, reused
};

}  // namespace eng
