/*
 * Supplies the vocabulary for writing parameter tables: helpers that build a ParamSpec, rows keyed
 * by enumerator, and a Table that spreads those rows over their places in the host's order. Row
 * arrays go through Table::add, which can run at compile time, and isComplete then tells whether a
 * place was left out. The idOf and displayNameOf functions give the texts that belong to a place.
 */
#pragma once

#include "model/Parameters.h"

/** The words in which the two parameter tables are written. */
namespace Thudmesh::ParameterRows
{
template <typename Key>
struct Row
{
    Key key {};
    const char* name = "";
    ParamSpec spec;
};

inline constexpr ParamRange FrequencyRange { 20, 20000, 1, 0.3f };
inline constexpr ParamRange percent { 0, 100, 1 };
inline constexpr ParamRange bipolarPercent { -100, 100, 1 };
inline constexpr ParamRange trimDb { -24, 24 };

constexpr ParamSpec number (const char* text, ParamRange range, float defaultValue)
{
    return { ParamSpec::Type::number, text, range, defaultValue };
}

constexpr ParamSpec integer (const char* text, int minimum, int maximum, int defaultValue)
{
    return { ParamSpec::Type::integer, text, { (float) minimum, (float) maximum, 1 }, (float) defaultValue };
}

constexpr ParamSpec toggle (const char* text, bool isOn)
{
    return { ParamSpec::Type::toggle, text, { 0, 1, 1 }, isOn ? 1.0f : 0.0f };
}

constexpr ParamSpec choice (const char* text, std::span<const char* const> items, int defaultIndex)
{
    // The items are kept as a view, so the list must outlive the spec. The cast comes before the
    // subtraction: five items give 0 to 4, and an empty list gives -1 rather than a wrapped size.
    return { ParamSpec::Type::choice, text, { 0, (float) items.size() - 1, 1 }, (float) defaultIndex, items };
}

template <typename Choice>
constexpr ParamSpec choice (const char* text, Choice defaultItem)
{
    // The enumerator's value serves as the index, so `choiceNames` must list its texts in the
    // enum's order.
    return choice (text, choiceNames<Choice>, (int) defaultItem);
}

/** A row at its place in the host's order. */
struct Entry
{
    const char* name = nullptr;
    const char* family = "";
    int member = 0; ///< Counted from 0 within a numbered family.
    ParamSpec spec;
};

template <std::size_t size>
struct Table
{
    /** Places the rows once for every member of their family. */
    template <typename Key, std::size_t numRows>
    constexpr void add (const char* family, const Row<Key> (&rows)[numRows], int numMembers = 1)
    {
        // The row count is also the stride between members: with 9 rows, key 17 of member 2 lands
        // at 17 + 2 * 9 = 35. A numbered family must therefore list every field of one member.
        for (int member = 0; member < numMembers; ++member)
            for (const auto& row : rows)
                entries[(std::size_t) row.key + (std::size_t) member * numRows] = { row.name, family, member,
                                                                                    row.spec };
    }

    constexpr bool isComplete() const
    {
        // An untouched entry has a null name; a Row written without a name has "" and would pass.
        return std::ranges::all_of (entries, [] (const Entry& entry) { return entry.name != nullptr; });
    }

    std::array<Entry, size> entries;
};

juce::String idOf (int slot, Param);
juce::String idOf (Global);
juce::String displayNameOf (int slot, Param);
juce::String displayNameOf (Global);
} // namespace Thudmesh::ParameterRows
