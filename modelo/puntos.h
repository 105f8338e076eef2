// The points of a series, in the order they were measured. Kept in blocks
// that are shared, never copied, between a document and its copies: a copy
// taken to be written out on another thread costs a few pointers, and the
// series goes on growing meanwhile (a block that a copy holds is copied
// before it changes). Moving points between a series and an undo entry moves
// whole blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One measurement: the value, the size actually used and the index of its
// nominal size in the list it was measured with. 16 bytes.
struct TPunto {
    double y;
    std::int32_t n;
    std::int32_t j;
    bool operator==(const TPunto&) const = default;
};

class TPuntos {
public:
    static constexpr std::size_t PorBloque = 4096;

    std::size_t size() const { return FTam; }
    bool empty() const { return FTam == 0; }
    const TPunto& operator[](std::size_t i) const { return (*FBloques[i / PorBloque])[i % PorBloque]; }

    void push_back(const TPunto& p);
    void clear();
    // The points from desde on leave this series and are given back.
    TPuntos Cortar(std::size_t desde);
    // The points given go after these.
    void Anadir(const TPuntos& otros);

    // f(punto) for every point, in order.
    template <class F>
    void ParaCada(F f) const
    {
        for (const auto& b : FBloques)
            for (const TPunto& p : *b) f(p);
    }

    bool operator==(const TPuntos& otros) const;

private:
    using TBloque = std::vector<TPunto>;
    // Every block is full but the last.
    std::vector<std::shared_ptr<TBloque>> FBloques;
    std::size_t FTam = 0;
};
