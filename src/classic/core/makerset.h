#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Some of the makers of one catalogue frame, named by the frame's maker enumeration (at most 32).
template <class Maker>
class MakerSet {
public:
    constexpr MakerSet() = default;
    constexpr MakerSet(std::initializer_list<Maker> makers) {
        for (Maker maker : makers) bits_ |= bit(maker);
    }
    // Every maker of a frame's list.
    template <std::size_t N>
    constexpr explicit MakerSet(const std::array<Maker, N>& makers) {
        for (Maker maker : makers) bits_ |= bit(maker);
    }

    constexpr bool contains(Maker maker) const { return (bits_ & bit(maker)) != 0; }
    constexpr MakerSet without(MakerSet others) const { return MakerSet(bits_ & ~others.bits_); }
    constexpr bool operator==(const MakerSet&) const = default;

private:
    constexpr explicit MakerSet(std::uint32_t bits) : bits_(bits) {}
    static constexpr std::uint32_t bit(Maker maker) { return std::uint32_t{1} << static_cast<int>(maker); }
    std::uint32_t bits_ = 0;
};
