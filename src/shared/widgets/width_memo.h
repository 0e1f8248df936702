#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace velmora {

// What a wrapped text measured at its last few widths (its height, its number of lines). One
// layout pass asks a label at several widths in turn, and every answer would lay the whole text
// out again. The owner forgets it when the text or anything it is measured by changes.
class WidthMemo {
public:
    WidthMemo() { forget(); }

    std::optional<int> find(int width) const
    {
        for (const auto& [measuredWidth, value] : m_entries) {
            if (measuredWidth == width)
                return value;
        }
        return std::nullopt;
    }

    void remember(int width, int value)
    {
        m_entries[m_next] = {width, value};
        m_next = (m_next + 1) % m_entries.size();
    }

    void forget()
    {
        m_entries.fill({-1, 0}); // width -1: unused
        m_next = 0;
    }

private:
    std::array<std::pair<int, int>, 4> m_entries;
    std::size_t m_next = 0;
};

} // namespace velmora
